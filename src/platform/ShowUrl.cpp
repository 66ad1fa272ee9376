// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShowUrl.h"

#include <QDesktopServices>
#include <QUrl>

bool ShowURL(const QString &address)
{
    // Without a scheme Qt would hand the bare text to xdg-open, which treats it as a file name.
    const bool hasScheme =
        address.startsWith(QLatin1String("mailto:")) || address.contains(QLatin1String("://"));
    const QUrl url(hasScheme ? address : QLatin1String("https://") + address, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}
