// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include "text/Val.h"

#include <limits>

namespace WindowPlacement {

bool CanPlaceWindows(QStringView platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"));
}

std::optional<int> StoredCoordinate(const QString &text)
{
    const double value = Val(text);
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<int>(value);
}

int Centred(int available, int extent)
{
    return static_cast<int>(available / 2.0 - extent / 2.0);
}

std::optional<int> FromOrigin(int origin, qint64 offset)
{
    const qint64 position = qint64(origin) + offset;
    if (position < std::numeric_limits<int>::min() || position > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(position);
}

} // namespace WindowPlacement
