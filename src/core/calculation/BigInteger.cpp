// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/BigInteger.h"

#include <vector>

BigInteger::BigInteger()
{
    // mpz_init sets the value to zero, so every result built below starts from zero before GMP
    // writes into it.
    mpz_init(m_value);
}

BigInteger::BigInteger(const std::string &digits)
{
    mpz_init(m_value);
    mpz_set_str(m_value, digits.c_str(), 10);
}

BigInteger::BigInteger(const BigInteger &other)
{
    mpz_init_set(m_value, other.m_value);
}

BigInteger::BigInteger(BigInteger &&other) noexcept
{
    mpz_init(m_value);
    // The moved-from object is left holding a valid zero, which its destructor can still clear.
    mpz_swap(m_value, other.m_value);
}

BigInteger &BigInteger::operator=(const BigInteger &other)
{
    mpz_set(m_value, other.m_value);
    return *this;
}

BigInteger &BigInteger::operator=(BigInteger &&other) noexcept
{
    // The moved-from object takes this number's old value and frees it in its own destructor.
    mpz_swap(m_value, other.m_value);
    return *this;
}

BigInteger::~BigInteger()
{
    mpz_clear(m_value);
}

BigInteger BigInteger::PowerOfTen(std::uint64_t power)
{
    BigInteger result;
    // For example, a power of 3 gives 1000.
    mpz_ui_pow_ui(result.m_value, 10, static_cast<unsigned long>(power));
    return result;
}

BigInteger BigInteger::operator*(const BigInteger &other) const
{
    BigInteger product;
    mpz_mul(product.m_value, m_value, other.m_value);
    return product;
}

BigInteger BigInteger::operator+(const BigInteger &other) const
{
    BigInteger sum;
    mpz_add(sum.m_value, m_value, other.m_value);
    return sum;
}

BigInteger BigInteger::operator-() const
{
    BigInteger negated;
    mpz_neg(negated.m_value, m_value);
    return negated;
}

std::size_t BigInteger::DecimalDigits() const
{
    return mpz_sizeinbase(m_value, 10);
}

std::string BigInteger::ToString() const
{
    // Room for every digit, a sign and the terminating zero; GMP writes into it.
    std::vector<char> text(DecimalDigits() + 2);
    mpz_get_str(text.data(), 10, m_value);
    // The string ends at GMP's terminating zero, so any unused room in the buffer is dropped.
    return text.data();
}

BigInteger BigInteger::DividedRoundingHalfAway(const BigInteger &divisor) const
{
    BigInteger quotient;
    BigInteger remainder;
    // Truncating division rounds the quotient toward zero: -7 / 2 gives quotient -3 and remainder
    // -1.
    mpz_tdiv_qr(quotient.m_value, remainder.m_value, m_value, divisor.m_value);
    // The remainder has this number's sign; at half the divisor or more, away from zero.
    BigInteger twice;
    mpz_mul_2exp(twice.m_value, remainder.m_value, 1);
    // For -7 / 2, twice the remainder is -2, whose magnitude equals the divisor 2, so the quotient
    // moves from -3 to -4.
    if (mpz_cmpabs(twice.m_value, divisor.m_value) >= 0) {
        if (Sign() < 0)
            mpz_sub_ui(quotient.m_value, quotient.m_value, 1);
        else
            mpz_add_ui(quotient.m_value, quotient.m_value, 1);
    }
    return quotient;
}

BigInteger BigInteger::DividedTruncating(const BigInteger &divisor, bool &inexact) const
{
    BigInteger quotient;
    BigInteger remainder;
    mpz_tdiv_qr(quotient.m_value, remainder.m_value, m_value, divisor.m_value);
    // For 7 / 2, the quotient is 3 and the remainder 1, so inexact is set.
    inexact = remainder.Sign() != 0;
    return quotient;
}
