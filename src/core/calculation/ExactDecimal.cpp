// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/ExactDecimal.h"

#include <utility>

ExactDecimal::ExactDecimal(const DecimalNumber &number) : m_exponent(number.exponent)
{
    if (number.IsZero()) {
        m_exponent = 0;
        return;
    }
    m_coefficient = BigInteger(number.digits);
    if (number.negative)
        m_coefficient = -m_coefficient;
}

ExactDecimal::ExactDecimal(BigInteger coefficient, std::int64_t exponent)
    : m_coefficient(std::move(coefficient)), m_exponent(exponent)
{}

ExactDecimal ExactDecimal::operator*(const ExactDecimal &other) const
{
    return ExactDecimal(m_coefficient * other.m_coefficient, m_exponent + other.m_exponent);
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal &other) const
{
    // A zero term costs nothing, however far apart the exponents are.
    if (other.m_coefficient.Sign() == 0)
        return *this;
    if (m_coefficient.Sign() == 0)
        return other;
    // The term with the larger exponent gets the other's exponent, exactly.
    if (m_exponent >= other.m_exponent) {
        return ExactDecimal(m_coefficient * BigInteger::PowerOfTen(m_exponent - other.m_exponent)
                                + other.m_coefficient,
                            other.m_exponent);
    }
    return other + *this;
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal &other) const
{
    return *this + ExactDecimal(-other.m_coefficient, other.m_exponent);
}

ExactDecimal ExactDecimal::TimesPowerOfTen(std::int64_t power) const
{
    return ExactDecimal(m_coefficient, m_exponent + power);
}

double ExactDecimal::ToDouble() const
{
    DecimalNumber number;
    if (m_coefficient.Sign() == 0)
        return number.ToDouble();
    number.negative = m_coefficient.Sign() < 0;
    const BigInteger magnitude = number.negative ? -m_coefficient : m_coefficient;
    number.exponent = m_exponent;
    // Writing out a megabyte of digits would only cost time: the dropped digits stand as one
    // digit 1 after the kept ones.
    constexpr std::size_t kKept = kDigitsDecidingADouble;
    const std::size_t digits = magnitude.DecimalDigits();
    if (digits <= kKept) {
        number.digits = magnitude.ToString();
    } else {
        const std::uint64_t dropped = digits - kKept;
        bool inexact = false;
        number.digits =
            magnitude.DividedTruncating(BigInteger::PowerOfTen(dropped), inexact).ToString();
        number.exponent += static_cast<std::int64_t>(dropped);
        if (inexact) {
            number.digits += '1';
            number.exponent -= 1;
        }
    }
    number.Normalise();
    return number.ToDouble();
}

bool ExactDecimal::CertainlyBelowPowerOfTen(std::int64_t power) const
{
    // DecimalDigits counts the magnitude's digits or one more, so |x| < 10^(digits + exponent).
    return m_coefficient.Sign() == 0
           || static_cast<std::int64_t>(m_coefficient.DecimalDigits()) + m_exponent <= power;
}

std::string ExactDecimal::Cents() const
{
    // The number in hundredths is coefficient x 10^shift.
    const std::int64_t shift = m_exponent + 2;
    if (m_coefficient.Sign() == 0)
        return "0";
    if (shift >= 0)
        return (m_coefficient * BigInteger::PowerOfTen(shift)).ToString();

    const std::int64_t places = -shift;
    // A coefficient of fewer digits than places is less than a tenth of a hundredth: no need to
    // build the divisor, which for "1e-99999" would have a hundred thousand digits.
    if (m_coefficient.DecimalDigits() < static_cast<std::size_t>(places))
        return "0";
    return m_coefficient.DividedRoundingHalfAway(BigInteger::PowerOfTen(places)).ToString();
}
