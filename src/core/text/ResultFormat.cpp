// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ResultFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr double kScientificFrom = 1e15;
constexpr int kSignificantDigits = 6;

// The shortest text that reads back to x, in the form "d.ddde+X": its digits and exponent.
struct Shortest
{
    QString digits; // without the point
    int exponent = 0;
};

Shortest ShortestScientific(double x)
{
    char buffer[64];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(x),
                                       std::chars_format::scientific)
                             .ptr;
    Shortest s;
    const char *p = buffer;
    for (; p != written && *p != 'e'; ++p) {
        if (*p != '.')
            s.digits += QLatin1Char(*p);
    }
    if (p != written) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, written, s.exponent);
    }
    return s;
}

// Adds one to the last digit of a run of decimal digits; true when the carry ran off the front
// ("999" becomes "000"), so the caller can put a "1" there or shift its exponent.
bool IncrementDigits(QString &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = u'0';
    }
    return true;
}

QString Grouped(const QString &integerDigits)
{
    QString out;
    out.reserve(integerDigits.size() + integerDigits.size() / 3);
    for (qsizetype i = 0; i < integerDigits.size(); ++i) {
        if (i > 0 && (integerDigits.size() - i) % 3 == 0)
            out += u',';
        out += integerDigits[i];
    }
    return out;
}

// x rounded half away from zero to six significant digits: "1.23457e15", "-5.00000e299".
QString Scientific(double x)
{
    Shortest s = ShortestScientific(x);
    while (s.digits.size() <= kSignificantDigits)
        s.digits += u'0';
    const bool roundUp = s.digits[kSignificantDigits] >= u'5';
    s.digits.truncate(kSignificantDigits);
    if (roundUp && IncrementDigits(s.digits)) {
        s.digits.prepend(u'1');
        s.digits.chop(1);
        ++s.exponent;
    }
    return (x < 0 ? QStringLiteral("-") : QString()) + s.digits.left(1) + u'.' + s.digits.mid(1)
           + u'e' + QString::number(s.exponent);
}

// How many decimals of x to trust before rounding to cents. The digits of a double beyond
// about 15 significant ones, measured against the largest quantity of the calculation, are
// binary noise; cutting them first lets a decimal tie such as 0.045 (stored as 0.04499...)
// round as a person would.
int TrustedPlaces(double m)
{
    if (m == 0 || !std::isfinite(m))
        return 3;
    const int e = ShortestScientific(m).exponent;
    return std::min(std::max(14 - e, 3), 20);
}

QString Fixed(double x, double m, Grouping grouping)
{
    const QString text = QString::number(x, 'f', TrustedPlaces(m));
    const bool negative = text.startsWith(u'-');
    const qsizetype point = text.indexOf(u'.');
    const qsizetype integerStart = negative ? 1 : 0;

    // Integer digits and two decimals as one run of digits; the third decimal decides, and a
    // tie goes away from zero, as the magnitude is rounded and the sign put back afterwards.
    QString cents = text.mid(integerStart, point - integerStart) + text.mid(point + 1, 2);
    if (text[point + 3] >= u'5' && IncrementDigits(cents))
        cents.prepend(u'1');

    if (cents.count(u'0') == cents.size())
        return QStringLiteral("0.00");
    QString integerDigits = cents.left(cents.size() - 2);
    if (grouping == Grouping::Thousands)
        integerDigits = Grouped(integerDigits);
    return (negative ? QStringLiteral("-") : QString()) + integerDigits + u'.' + cents.right(2);
}

} // namespace

QString FormatResult(double x, double scale, Grouping grouping)
{
    if (!std::isfinite(x))
        return QStringLiteral("overflow");
    if (std::fabs(x) >= kScientificFrom)
        return Scientific(x);
    return Fixed(x, std::fmax(std::fabs(scale), std::fabs(x)), grouping);
}
