// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

enum class Grouping
{
    None,
    Thousands
};

// The number piece of a result label: two decimals that agree with exact decimal arithmetic on
// what was typed, the scientific form from 10^15, or "overflow" for a non-finite result.
// `scale` is the largest magnitude among the calculation's other quantities (|value|, |amount|);
// it decides how many digits of x are trustworthy before rounding to cents.
QString FormatResult(double x, double scale, Grouping grouping);
