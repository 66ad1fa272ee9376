// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/PercentCalculation.h"

#include "calculation/ExactDecimal.h"
#include "text/ResultFormat.h"
#include "text/Val.h"

#include <array>
#include <optional>

namespace {

// Two decimals from the exact result. Where the doubles cancelled it can still reach 10^15
// (100.00000000000000000001 % of 1e40 leaves 0 in double and -10^18 exactly): it then shows in
// the scientific form like any other result that large, never as a line of 300 digits.
QString ExactNumber(const ExactDecimal &exact, Grouping grouping)
{
    if (std::optional<QString> fixed = FixedForm(exact.Cents(), grouping))
        return *fixed;
    // At least 999,999,999,999,999.995, whose nearest double is 10^15 or more.
    return *ScientificOrOverflow(exact.ToDouble());
}

} // namespace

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
            numbers[0] = ExactNumber(amount, Grouping::Thousands);
        if (!numbers[1])
            numbers[1] = ExactNumber(exactValue + amount, Grouping::None);
        if (!numbers[2])
            numbers[2] = ExactNumber(exactValue - amount, Grouping::None);
    }
    return ResultTexts{
        QStringLiteral("= ") + *numbers[0],
        QStringLiteral("+ ") + *numbers[1],
        QStringLiteral("- ") + *numbers[2],
    };
}
