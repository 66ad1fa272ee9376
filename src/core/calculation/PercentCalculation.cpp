// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/PercentCalculation.h"

#include "text/ResultFormat.h"
#include "text/Val.h"

#include <cmath>

ResultTexts CalculateResults(QStringView percentText, QStringView valueText)
{
    double percent = Val(percentText);
    if (percent < 0)
        percent = 0;
    const double value = Val(valueText);
    // The product comes first and the amount stays unrounded in the sums, so the shown cents
    // agree with working the same figures out by hand.
    const double amount = value * percent / 100;
    const double increased = value + amount;
    const double decreased = value - amount;

    const double scale = std::fmax(std::fabs(value), std::fabs(amount));
    return ResultTexts{
        QStringLiteral("= ") + FormatResult(amount, scale, Grouping::Thousands),
        QStringLiteral("+ ") + FormatResult(increased, scale, Grouping::None),
        QStringLiteral("- ") + FormatResult(decreased, scale, Grouping::None),
    };
}
