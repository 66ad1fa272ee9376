// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/DoHelp.h"

#include "common/ShowUrl.h"
#include "product/ProductInfo.h"

void DoHelp()
{
    // Without a browser there is no manual to show, and nothing to tell either.
    ShowURL(ProductInfo::kWebSite + ProductInfo::kManualPath);
}
