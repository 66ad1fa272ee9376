// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The product's fixed texts, one constant each, used everywhere they appear.
namespace ProductInfo {
inline const QString kProgramName = QStringLiteral("Quorril");
inline const QString kCopyright = QStringLiteral("Copyright © 2026 Larkspan. All rights reserved.");
inline const QString kSupportEmail = QStringLiteral("support@larkspan.com");
// The web site is a bare host name; ShowURL supplies the scheme.
inline const QString kWebSite = QStringLiteral("www.larkspan.com");
inline const QString kManualPath = QStringLiteral("/quorril/index.html");
// Our own desktop entry, which the calculator launcher must never pick.
inline const QString kDesktopEntryId = QStringLiteral("com.larkspan.Quorril.desktop");
} // namespace ProductInfo
