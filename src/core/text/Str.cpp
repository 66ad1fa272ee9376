// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Str.h"

#include <QLocale>

QString Str(double x)
{
    // QString::number ignores the user's locale, so the decimal point is always ".".
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

QString Str(int n)
{
    return QString::number(n);
}
