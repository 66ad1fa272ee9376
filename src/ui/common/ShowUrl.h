// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens an address with the desktop's default handler. A web address without a scheme
// ("www.larkspan.com/...") is opened as https. Returns false when nothing could open it.
bool ShowURL(const QString &address);
