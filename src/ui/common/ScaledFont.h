// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// `font` at `factor` times its size, whether the desktop sets its font in points or in pixels
// (a pixel-sized font has no point size). The fixed layouts were drawn for a 13-point system
// font, so a text of N points there is ScaledFont(systemFont, N / 13.0).
QFont ScaledFont(QFont font, qreal factor);
