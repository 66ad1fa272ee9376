// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <utility>

// The preferences store: key=value lines in <config>/Larkspan/<program>.prefs. Nothing is kept in
// memory; every call finds the file again. No call reports a file failure.
namespace SupPrefs {
// Keys with the values to store under them, in the order new keys are added to the file.
using Entries = QList<std::pair<QString, QString>>;

// The value of the first line whose key equals `key`, or the empty text.
QString GetPref(const QString &key);
inline constexpr qsizetype kNoLimit = std::numeric_limits<qsizetype>::max() / 2;
// The values of several keys from one read of the file, in the order of `keys`. A value longer
// than `longestValue` bytes is left out (empty, with a line on the log) and never read into
// memory whole, so a huge value costs neither the time nor the memory of decoding it.
QStringList GetPrefs(const QStringList &keys, qsizetype longestValue = kNoLimit);
// Stores `value` under `key`, creating the folder and the file when missing.
void PutPref(const QString &key, const QString &value);
// Stores every entry in one rewrite of the file, so a crash keeps either all of them or none.
// When every value already stands in the file, nothing is written.
void PutPrefs(const Entries &entries);
// The file's native path when it exists, otherwise the empty text.
QString PrefFileName();
} // namespace SupPrefs
