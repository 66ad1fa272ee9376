// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/DoHelp.h"

#include "app/ProductInfo.h"
#include "platform/ShowUrl.h"

#include <exception>

void DoHelp()
{
    try {
        ShowURL(ProductInfo::kWebSite + ProductInfo::kManualPath);
    } catch (const std::exception &) {
        // Nothing to tell: without a browser there is no manual to show.
    }
}
