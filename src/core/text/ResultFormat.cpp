// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ResultFormat.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

// Two decimals for up to 15 integer digits; from 10^15 on the scientific form.
constexpr std::size_t kFixedIntegerDigits = 15;
constexpr double kScientificFrom = [] {
    double x = 1;
    for (std::size_t i = 0; i < kFixedIntegerDigits; ++i)
        x *= 10;
    return x;
}();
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

QString Grouped(const QString &integerDigits, const QString &separator)
{
    QString out;
    out.reserve(integerDigits.size() + integerDigits.size() / 3 * separator.size());
    for (qsizetype i = 0; i < integerDigits.size(); ++i) {
        if (i > 0 && (integerDigits.size() - i) % 3 == 0)
            out += separator;
        out += integerDigits[i];
    }
    return out;
}

// x rounded half away from zero to six significant digits: "1.23457e15", "-5.00000e299".
QString Scientific(double x, const NumberFormat &format)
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
    return (x < 0 ? QStringLiteral("-") : QString()) + s.digits.left(1) + format.DecimalSeparator()
           + s.digits.mid(1) + u'e' + QString::number(s.exponent);
}

} // namespace

std::optional<QString> ScientificOrOverflow(double x, const NumberFormat &format)
{
    if (!std::isfinite(x))
        return QStringLiteral("overflow");
    if (std::fabs(x) >= kScientificFrom)
        return Scientific(x, format);
    return std::nullopt;
}

std::optional<QString> FixedForm(std::string_view cents, Grouping grouping,
                                 const NumberFormat &format)
{
    const bool negative = cents.starts_with('-');
    if (negative)
        cents.remove_prefix(1);
    const std::size_t first = cents.find_first_not_of('0');
    if (first == std::string_view::npos)
        return u"0" + format.DecimalSeparator() + u"00";
    cents.remove_prefix(first);
    if (cents.size() > kFixedIntegerDigits + 2)
        return std::nullopt;

    QString digits = QString::fromLatin1(cents.data(), qsizetype(cents.size()));
    // An integer digit before the two decimals: 5 cents is "0.05".
    if (digits.size() < 3)
        digits.prepend(QString(3 - digits.size(), u'0'));
    QString integerDigits = digits.left(digits.size() - 2);
    if (grouping == Grouping::Thousands)
        integerDigits = Grouped(integerDigits, format.GroupSeparator());
    return (negative ? QStringLiteral("-") : QString()) + integerDigits + format.DecimalSeparator()
           + digits.right(2);
}
