// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include "text/Val.h"

#include <algorithm>
#include <limits>

namespace WindowPlacement {

bool CanPlaceWindows(QStringView platformName)
{
    // "wayland" and "wayland-egl" both match; "xcb" and every other name can place windows.
    return !platformName.startsWith(QLatin1String("wayland"));
}

std::optional<int> StoredCoordinate(const QString &text)
{
    const double value = Val(text);
    // The test is negated so that NaN fails too; the bounds keep the cast below defined.
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<int>(value);
}

int Centred(int available, int extent)
{
    // Halves are taken in double: available 1000 and extent 301 give 500 - 150.5 = 349.5, which
    // truncates to 349; an extent larger than the area gives a negative result.
    return static_cast<int>(available / 2.0 - extent / 2.0);
}

std::optional<int> FromOrigin(int origin, qint64 offset)
{
    const qint64 position = qint64(origin) + offset;
    if (position < std::numeric_limits<int>::min() || position > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(position);
}

namespace {
int RestoredAxis(const QString &stored, int screenOrigin, int availableOrigin, int availableExtent,
                 int frameExtent)
{
    // When the centre is beyond the range of an int, the usable area's corner is used instead.
    const int centred = FromOrigin(availableOrigin, Centred(availableExtent, frameExtent))
                            .value_or(availableOrigin);
    const std::optional<int> offset = stored.isEmpty() ? std::nullopt : StoredCoordinate(stored);
    // An offset equal to the usable extent is accepted; the window's own extent plays no part.
    if (!offset || *offset < 0 || *offset > availableExtent)
        return centred;
    // The offset counts from the screen's corner: screen left 0, usable left 50 and stored 30 give
    // 30.
    return FromOrigin(screenOrigin, *offset).value_or(centred);
}

int Clamped(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}
} // namespace

QPoint RestoredPosition(const QRect &screen, const QRect &available, const QSize &frame,
                        const QString &storedX, const QString &storedY)
{
    // The axes are independent: a usable X with a missing Y keeps X and centres Y.
    return {
        RestoredAxis(storedX, screen.left(), available.left(), available.width(), frame.width()),
        RestoredAxis(storedY, screen.top(), available.top(), available.height(), frame.height())};
}

QPoint StoredOffset(const QRect &screen, const QPoint &position)
{
    // The subtraction is done in 64 bits so it cannot overflow before it is clamped.
    return {Clamped(qint64(position.x()) - screen.left()),
            Clamped(qint64(position.y()) - screen.top())};
}

} // namespace WindowPlacement
