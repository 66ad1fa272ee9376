// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/ExactDecimal.h"

#include <utility>

namespace {

mpz_class PowerOfTen(std::int64_t power)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(power));
    return result;
}

} // namespace

ExactDecimal::ExactDecimal(const DecimalNumber &number) : m_exponent(number.exponent)
{
    if (number.IsZero()) {
        m_exponent = 0;
        return;
    }
    m_coefficient.set_str(number.digits, 10);
    if (number.negative)
        m_coefficient = -m_coefficient;
}

ExactDecimal::ExactDecimal(mpz_class coefficient, std::int64_t exponent)
    : m_coefficient(std::move(coefficient)), m_exponent(exponent)
{}

ExactDecimal ExactDecimal::operator*(const ExactDecimal &other) const
{
    return ExactDecimal(m_coefficient * other.m_coefficient, m_exponent + other.m_exponent);
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal &other) const
{
    // A zero term costs nothing, however far apart the exponents are.
    if (other.m_coefficient == 0)
        return *this;
    if (m_coefficient == 0)
        return other;
    // The term with the larger exponent gets the other's exponent, exactly.
    if (m_exponent >= other.m_exponent) {
        return ExactDecimal(m_coefficient * PowerOfTen(m_exponent - other.m_exponent)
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
    if (m_coefficient != 0) {
        number.negative = m_coefficient < 0;
        number.digits = mpz_class(abs(m_coefficient)).get_str();
        number.exponent = m_exponent;
        number.Normalise();
    }
    return number.ToDouble();
}

std::string ExactDecimal::Cents() const
{
    // The number in hundredths is coefficient x 10^shift.
    const std::int64_t shift = m_exponent + 2;
    if (m_coefficient == 0)
        return "0";
    if (shift >= 0)
        return mpz_class(m_coefficient * PowerOfTen(shift)).get_str();

    const std::int64_t places = -shift;
    // A coefficient of fewer digits than places is less than a tenth of a hundredth: no need to
    // build the divisor, which for "1e-99999" would have a hundred thousand digits.
    if (mpz_sizeinbase(m_coefficient.get_mpz_t(), 10) < static_cast<std::size_t>(places))
        return "0";
    const mpz_class divisor = PowerOfTen(places);
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), m_coefficient.get_mpz_t(),
                divisor.get_mpz_t());
    // The remainder has the coefficient's sign; at half the divisor or more, away from zero.
    if (2 * abs(remainder) >= divisor)
        quotient += sgn(m_coefficient);
    return quotient.get_str();
}
