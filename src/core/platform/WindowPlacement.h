// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Where the calculator window may go: the platform's rules and the arithmetic of a remembered
// position. The window itself only moves to what these say.
namespace WindowPlacement {
// Wayland lets a program neither learn nor choose where its window is; elsewhere it can do both.
bool CanPlaceWindows(QStringView platformName);
// A stored coordinate read with Val, the fraction dropped toward zero; nothing when it does not
// lie strictly between -2^31 and 2^31 (1e300, -1e999), so that it counts as unusable.
std::optional<int> StoredCoordinate(const QString &text);
// The coordinate that centres `extent` within `available`, truncated toward zero.
int Centred(int available, int extent);
// `offset` from `origin`, or nothing when that lies outside the range of an int.
std::optional<int> FromOrigin(int origin, qint64 offset);
} // namespace WindowPlacement
