// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/PercentCalculation.h"

#include "calculation/ExactDecimal.h"
#include "text/ResultFormat.h"
#include "text/Val.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// The exact result's own double decides the form: two decimals below 10^15, the scientific form
// from there on. The double worked out from the inputs' doubles can be far off where the value
// and the amount cancel (100 % of 9e30 leaves 1.1259e15 in double, nothing exactly).
QString ExactNumber(const ExactDecimal &exact, Grouping grouping, const NumberFormat &format)
{
    // Far below 10^15 its double cannot reach 10^15; only results near or above it are converted.
    if (exact.CertainlyBelowPowerOfTen(14))
        return *FixedForm(exact.Cents(), grouping, format);
    const double nearest = exact.ToDouble();
    if (std::optional<QString> scientific = ScientificOrOverflow(nearest, format))
        return *scientific;
    if (std::optional<QString> fixed = FixedForm(exact.Cents(), grouping, format))
        return *fixed;
    // Just below 10^15, rounding to cents can still carry it there.
    return *ScientificOrOverflow(std::copysign(1e15, nearest), format);
}

} // namespace

ResultNumbers CalculateResultNumbers(QStringView percentText, QStringView valueText,
                                     const NumberFormat &format)
{
    // The digits of the reading that wins under the user's format are the ones worked with.
    DecimalNumber percent = ScanNumber(percentText, format);
    // A negative percent counts as 0.
    if (percent.negative)
        percent = DecimalNumber();
    const DecimalNumber value = ScanNumber(valueText, format);

    // The doubles decide only whether a result overflows. The product comes first, as a person
    // works it out by hand.
    const double valueDouble = value.ToDouble();
    const double amountDouble = valueDouble * percent.ToDouble() / 100;
    const auto overflowed = [](double x) {
        return std::isfinite(x) ? std::nullopt : ScientificOrOverflow(x);
    };
    std::array<std::optional<QString>, 3> numbers = {
        overflowed(amountDouble),
        overflowed(valueDouble + amountDouble),
        overflowed(valueDouble - amountDouble),
    };

    // Every other result comes from exact arithmetic on the digits as typed, rounded once at the
    // end: no cent, and no choice of form, depends on binary rounding on the way.
    if (!numbers[0] || !numbers[1] || !numbers[2]) {
        const ExactDecimal exactValue(value);
        const ExactDecimal amount = (exactValue * ExactDecimal(percent)).TimesPowerOfTen(-2);
        if (!numbers[0])
            numbers[0] = ExactNumber(amount, Grouping::Thousands, format);
        if (!numbers[1])
            numbers[1] = ExactNumber(exactValue + amount, Grouping::None, format);
        if (!numbers[2])
            numbers[2] = ExactNumber(exactValue - amount, Grouping::None, format);
    }
    return ResultNumbers{*numbers[0], *numbers[1], *numbers[2]};
}

ResultTexts CalculateResults(QStringView percentText, QStringView valueText,
                             const NumberFormat &format)
{
    const ResultNumbers numbers = CalculateResultNumbers(percentText, valueText, format);
    return ResultTexts{
        QStringLiteral("= ") + numbers.amount,
        QStringLiteral("+ ") + numbers.increased,
        QStringLiteral("- ") + numbers.decreased,
    };
}
