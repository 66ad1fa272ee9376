// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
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

// Stored positions are offsets from the main screen's own top-left corner (`screen`, its whole
// geometry), which no panel moves: the usable area's corner moves whenever a panel comes or goes,
// and with several monitors Qt 6.4 on X11 ignores panels altogether, so positions measured from
// it drift by a panel's height at each dock and undock. The usable area (`available`) only
// gives the bounds of a stored offset and the place where the window is centred.

// Where a window of `frame` size opens for the stored X and Y, each axis on its own: the stored
// offset from the screen's corner, or the centre of the usable area when the offset is missing,
// unusable, negative or larger than the usable area's extent.
QPoint RestoredPosition(const QRect &screen, const QRect &available, const QSize &frame,
                        const QString &storedX, const QString &storedY);
// What is stored for a window whose corner is at `position`: its offset from the screen's
// corner, clamped to the range of an int.
QPoint StoredOffset(const QRect &screen, const QPoint &position);
} // namespace WindowPlacement
