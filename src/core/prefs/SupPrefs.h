// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The preferences store: key=value lines in <config>/Larkspan/<program>.prefs. Nothing is kept in
// memory; every call finds the file again. No call reports a file failure.
namespace SupPrefs {
// The value of the first line whose key equals `key`, or the empty text.
QString GetPref(const QString &key);
// Stores `value` under `key`, creating the folder and the file when missing.
void PutPref(const QString &key, const QString &value);
// The file's native path when it exists, otherwise the empty text.
QString PrefFileName();
// The file's base name derived from an executable's file name ("Quorril.Debug.exe" -> "Quorril").
QString PrefBaseName(const QString &executableFileName);
} // namespace SupPrefs
