// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/NumberFormat.h"

#include <QString>

#include <optional>
#include <string_view>

enum class Grouping
{
    None,
    Thousands
};

// The number piece of a result label when the result's double decides it: "overflow" when the
// double is not finite, the scientific form from 10^15 ("1.23457e15", "-5.00000e299"; with the
// format's decimal separator, "1,23457e15" under German settings). Nothing for a result shown
// with two decimals.
std::optional<QString> ScientificOrOverflow(double x, const NumberFormat &format = NumberFormat());

// The number piece with two decimals, for a result already rounded to whole cents and written as
// an integer ("12345" for 123.45, "-5" for -0.05): "0.50" not ".50", never "-0.00", with the
// format's decimal separator and, grouped, its group separator ("1.234,56" under German
// settings). Nothing from 10^15 on, where only the scientific form is shown.
std::optional<QString> FixedForm(std::string_view cents, Grouping grouping,
                                 const NumberFormat &format = NumberFormat());
