// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/DecimalNumber.h"
#include "text/NumberFormat.h"

#include <QStringView>

// The number a text begins with, digit for digit. In the C form (the default) it reads back
// everything the program writes (grouped amounts, Str output, the scientific form), accepts a
// decimal comma where it cannot be grouping, and gives 0 for text that does not begin with a
// number. Written exponents beyond 99999 count as 99999.
// Under other number settings it also reads the user's own form (their group and decimal
// separators) and takes whichever of the two readings reads more of the text, the user's on a
// tie; one currency sign before the number is skipped ("€ 1.234,56"). Whatever the program
// writes under a format reads back to the same number under it.
DecimalNumber ScanNumber(QStringView text, const NumberFormat &format = NumberFormat());

// The same number as the nearest double; never NaN.
double Val(QStringView text, const NumberFormat &format = NumberFormat());
