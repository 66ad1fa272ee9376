// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// 768 significant digits decide the rounding of any decimal number to a double: every point
// halfway between two doubles has fewer. Digits beyond these only matter as "something nonzero
// follows", which one extra digit 1 stands in for, so a megabyte of digits converts in linear
// time without handing the converter a megabyte.
inline constexpr std::size_t kDigitsDecidingADouble = 800;

// A number exactly as a text wrote it: sign x digits x 10^exponent. Normalised, the digits carry
// neither leading nor trailing zeros, so zero has none and is never negative.
struct DecimalNumber
{
    bool negative = false;
    std::string digits;
    // The decimal exponent of the last digit: "12.5" is 125 x 10^-1.
    std::int64_t exponent = 0;

    bool IsZero() const { return digits.empty(); }
    // Moves trailing zeros into the exponent; a zero keeps no sign and no exponent.
    void Normalise();
    // The nearest double of a normalised number: too large gives +-infinity, too small 0, and a
    // zero is +0.
    double ToDouble() const;
};
