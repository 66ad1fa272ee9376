// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <gmp.h>

// A whole number of any size, held by GMP, whose multiplication and conversions are
// subquadratic, so that a pasted megabyte of digits still calculates at once.
class BigInteger
{
public:
    BigInteger();
    // From decimal digits, with an optional leading "-".
    explicit BigInteger(const std::string &digits);
    BigInteger(const BigInteger &other);
    BigInteger(BigInteger &&other) noexcept;
    BigInteger &operator=(const BigInteger &other);
    BigInteger &operator=(BigInteger &&other) noexcept;
    ~BigInteger();

    static BigInteger PowerOfTen(std::uint64_t power);

    BigInteger operator*(const BigInteger &other) const;
    BigInteger operator+(const BigInteger &other) const;
    BigInteger operator-() const;

    // -1, 0 or 1.
    int Sign() const { return mpz_sgn(m_value); }
    // The number of decimal digits of the magnitude, or one more.
    std::size_t DecimalDigits() const;
    // Decimal digits, with a leading "-" when negative.
    std::string ToString() const;
    // This number divided by a positive `divisor`, rounded half away from zero.
    BigInteger DividedRoundingHalfAway(const BigInteger &divisor) const;
    // This number divided by a positive `divisor`, the fraction dropped; `inexact` tells whether
    // a fraction was dropped.
    BigInteger DividedTruncating(const BigInteger &divisor, bool &inexact) const;

private:
    mpz_t m_value;
};
