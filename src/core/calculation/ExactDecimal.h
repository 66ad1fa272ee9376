// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation/BigInteger.h"
#include "text/DecimalNumber.h"

#include <cstdint>
#include <string>

// A decimal number held exactly, however many digits: coefficient x 10^exponent. Products and
// sums never round; only Cents rounds, once, at the end.
class ExactDecimal
{
public:
    ExactDecimal() = default;
    explicit ExactDecimal(const DecimalNumber &number);

    ExactDecimal operator*(const ExactDecimal &other) const;
    ExactDecimal operator+(const ExactDecimal &other) const;
    ExactDecimal operator-(const ExactDecimal &other) const;
    // This number times 10^power.
    ExactDecimal TimesPowerOfTen(std::int64_t power) const;

    // Rounded half away from zero to whole hundredths and written as an integer: "12345" for
    // 123.45, "-5" for -0.05, "0" for anything closer to zero than half a hundredth.
    std::string Cents() const;
    // The nearest double.
    double ToDouble() const;
    // Whether the magnitude is certainly below 10^power, seen from the count of digits alone:
    // cheap where ToDouble would have to convert a megabyte of them.
    bool CertainlyBelowPowerOfTen(std::int64_t power) const;

private:
    ExactDecimal(BigInteger coefficient, std::int64_t exponent);

    BigInteger m_coefficient;
    std::int64_t m_exponent = 0;
};
