// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/DecimalNumber.h"

#include <QStringView>

// The number a text begins with, digit for digit, independent of the user's locale. Reads back
// everything the program writes (grouped amounts, Str output, the scientific form), accepts a
// decimal comma where it cannot be grouping, and gives 0 for text that does not begin with a
// number. Written exponents beyond 99999 count as 99999.
DecimalNumber ScanNumber(QStringView text);

// The same number as the nearest double; never NaN.
double Val(QStringView text);
