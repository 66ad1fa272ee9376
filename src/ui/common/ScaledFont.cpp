// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScaledFont.h"

QFont ScaledFont(QFont font, qreal factor)
{
    // Only the size the font sets is scaled; a pixel size is rounded and kept at least 1, so 10 px
    // at 0.04 gives 1.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    return font;
}
