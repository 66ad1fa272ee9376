// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The keys of the preferences file: the calculator window's position and its two inputs. Every
// reader and writer uses these names.
namespace PrefKeys {
inline const QString X = QStringLiteral("X");
inline const QString Y = QStringLiteral("Y");
inline const QString What = QStringLiteral("What");
inline const QString Value = QStringLiteral("Value");
} // namespace PrefKeys
