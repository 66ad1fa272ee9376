// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DecimalNumber.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace {

// Outside these decimal exponents of the first significant digit the result is certain: at least
// 1e310 is beyond the largest double, below 1e-325 rounds to zero.
constexpr std::int64_t kOverflowExponent = 309;
constexpr std::int64_t kUnderflowExponent = -326;

double Magnitude(const std::string &digits, std::int64_t exponent)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::int64_t lead = exponent + std::int64_t(digits.size()) - 1;
    if (lead > kOverflowExponent)
        return kInfinity;
    if (lead < kUnderflowExponent)
        return 0.0;

    // "d.ddd", then a sticky '1' when digits were left out: the last digit is never a zero, so
    // whatever is left out is nonzero.
    std::string text;
    text.reserve(kDigitsDecidingADouble + 32);
    text += digits[0];
    text += '.';
    text.append(digits, 1, kDigitsDecidingADouble - 1);
    if (digits.size() > kDigitsDecidingADouble)
        text += '1';
    char exponentText[24] = {'e'};
    const auto written = std::to_chars(exponentText + 1, std::end(exponentText), lead).ptr;
    text.append(exponentText, written);

    double result = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result);
    // Rounding can still carry past the largest double or below the smallest one.
    if (parsed.ec == std::errc::result_out_of_range)
        return lead > 0 ? kInfinity : 0.0;
    return result;
}

} // namespace

void DecimalNumber::Normalise()
{
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos) {
        *this = DecimalNumber();
        return;
    }
    exponent += std::int64_t(digits.size() - 1 - last);
    digits.resize(last + 1);
}

double DecimalNumber::ToDouble() const
{
    if (IsZero())
        return 0.0;
    const double magnitude = Magnitude(digits, exponent);
    // Adding +0 turns a negative zero (an underflow) into +0 and leaves every other value alone.
    return (negative ? -magnitude : magnitude) + 0.0;
}
