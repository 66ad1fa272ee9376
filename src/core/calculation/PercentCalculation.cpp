// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/PercentCalculation.h"

#include "calculation/ExactDecimal.h"
#include "text/ResultFormat.h"
#include "text/Val.h"

#include <array>
#include <optional>

ResultTexts CalculateResults(QStringView percentText, QStringView valueText)
{
    DecimalNumber percent = ScanNumber(percentText);
    // A negative percent counts as 0.
    if (percent.negative)
        percent = DecimalNumber();
    const DecimalNumber value = ScanNumber(valueText);

    // The doubles decide only whether a result is too large for two decimals: overflow or the
    // scientific form. The product comes first, as a person works it out by hand.
    const double valueDouble = value.ToDouble();
    const double amountDouble = valueDouble * percent.ToDouble() / 100;
    std::array<std::optional<QString>, 3> numbers = {
        ScientificOrOverflow(amountDouble),
        ScientificOrOverflow(valueDouble + amountDouble),
        ScientificOrOverflow(valueDouble - amountDouble),
    };

    // Every other result shows its cents from exact arithmetic on the digits as typed, rounded
    // once at the end, so no cent depends on binary rounding at any magnitude.
    if (!numbers[0] || !numbers[1] || !numbers[2]) {
        const ExactDecimal exactValue(value);
        const ExactDecimal amount = (exactValue * ExactDecimal(percent)).TimesPowerOfTen(-2);
        if (!numbers[0])
            numbers[0] = FixedForm(amount.Cents(), Grouping::Thousands);
        if (!numbers[1])
            numbers[1] = FixedForm((exactValue + amount).Cents(), Grouping::None);
        if (!numbers[2])
            numbers[2] = FixedForm((exactValue - amount).Cents(), Grouping::None);
    }
    return ResultTexts{
        QStringLiteral("= ") + *numbers[0],
        QStringLiteral("+ ") + *numbers[1],
        QStringLiteral("- ") + *numbers[2],
    };
}
