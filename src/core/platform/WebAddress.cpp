// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WebAddress.h"

QUrl WebAddress(const QString &address)
{
    // "mailto:" has no "://" after it, so it needs a check of its own.
    const bool hasScheme =
        address.startsWith(QLatin1String("mailto:")) || address.contains(QLatin1String("://"));
    return QUrl(hasScheme ? address : QLatin1String("https://") + address, QUrl::TolerantMode);
}
