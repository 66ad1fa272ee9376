// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Text to number, independent of the user's locale. Reads back everything the program writes
// (grouped amounts, Str output, the scientific form), accepts a decimal comma where it cannot be
// grouping, never yields NaN, and gives 0 for text that does not begin with a number.
double Val(QStringView text);
