// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ShowUrl.h"

#include "platform/WebAddress.h"

#include <QDesktopServices>

bool ShowURL(const QString &address)
{
    const QUrl url = WebAddress(address);
    // An address that does not become a valid URL returns false without reaching the desktop.
    return url.isValid() && QDesktopServices::openUrl(url);
}
