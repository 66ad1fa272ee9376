// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels a calculation must show, worked out with nothing but integers: an oracle that
// shares no code with the program's own arithmetic. Header only, so that the fuzz targets use
// it too.
#include "calculation/PercentCalculation.h"
#include "text/NumberFormat.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// Wide enough for a product of two 18-digit numbers; __extension__ keeps -Wpedantic quiet about
// the compiler's own type.
__extension__ typedef __int128 Int128;

// n / d rounded half away from zero; d is a power of ten.
inline Int128 DivideRoundingHalfAway(Int128 n, Int128 d)
{
    const Int128 magnitude = ((n < 0 ? -n : n) + d / 2) / d;
    return n < 0 ? -magnitude : magnitude;
}

// A whole number of cents as a person writes it with two decimals: "-0.05", "12.30", "0.00",
// and with thousands separators "1,234,567.00"; in another number format with its separators
// ("1.234.567,00").
inline QString CentsText(Int128 cents, bool grouped = false,
                         const NumberFormat &format = NumberFormat())
{
    Int128 magnitude = cents < 0 ? -cents : cents;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    while (digits.size() < 3)
        digits.prepend(u'0');
    QString integer = digits.left(digits.size() - 2);
    if (grouped) {
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, format.GroupSeparator());
    }
    return (cents < 0 ? QStringLiteral("-") : QString()) + integer + format.DecimalSeparator()
           + digits.right(2);
}

inline Int128 PowerOfTen(int power)
{
    Int128 result = 1;
    for (int i = 0; i < power; ++i)
        result *= 10;
    return result;
}

// The value and the amount in units of 10^-(valueDecimals + percentDecimals + 2), for value =
// valueUnits x 10^-valueDecimals at percent = percentUnits x 10^-percentDecimals (below 0 it
// counts as 0). Exact while the magnitudes stay below 10^18 and each count of decimals at most 9.
struct ExactUnits
{
    Int128 value;
    Int128 amount;
    int decimals;
};

inline ExactUnits ExactResultUnits(std::int64_t valueUnits, int valueDecimals,
                                   std::int64_t percentUnits, int percentDecimals)
{
    const Int128 percent = percentUnits < 0 ? 0 : percentUnits;
    return ExactUnits{Int128(valueUnits) * PowerOfTen(percentDecimals + 2),
                      Int128(valueUnits) * percent, valueDecimals + percentDecimals + 2};
}

// The three labels in fixed notation.
inline ResultTexts ExactLabels(std::int64_t valueUnits, int valueDecimals,
                               std::int64_t percentUnits, int percentDecimals,
                               const NumberFormat &format = NumberFormat())
{
    const ExactUnits units =
        ExactResultUnits(valueUnits, valueDecimals, percentUnits, percentDecimals);
    // Cents are 10^-2.
    const Int128 perCent = PowerOfTen(units.decimals - 2);
    return ResultTexts{
        u"= " + CentsText(DivideRoundingHalfAway(units.amount, perCent), true, format),
        u"+ "
            + CentsText(DivideRoundingHalfAway(units.value + units.amount, perCent), false, format),
        u"- "
            + CentsText(DivideRoundingHalfAway(units.value - units.amount, perCent), false, format),
    };
}

// Decimal digits of a whole number, with a leading "-" when negative.
inline QString IntegerText(Int128 number)
{
    Int128 magnitude = number < 0 ? -number : number;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    return (number < 0 ? QStringLiteral("-") : QString()) + digits;
}

// The nearest doubles of the three exact results before any rounding (read by Qt from their
// exact decimal digits): what decides between two decimals and the scientific form.
struct ExactDoubles
{
    double amount;
    double increased;
    double decreased;
};

inline ExactDoubles ExactResultDoubles(std::int64_t valueUnits, int valueDecimals,
                                       std::int64_t percentUnits, int percentDecimals)
{
    const ExactUnits units =
        ExactResultUnits(valueUnits, valueDecimals, percentUnits, percentDecimals);
    const QString scale = u"e-" + QString::number(units.decimals);
    const auto nearest = [&scale](Int128 number) {
        return QLocale::c().toDouble(IntegerText(number) + scale);
    };
    return ExactDoubles{nearest(units.amount), nearest(units.value + units.amount),
                        nearest(units.value - units.amount)};
}
