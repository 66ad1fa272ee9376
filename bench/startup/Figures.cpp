// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include <algorithm>
#include <charconv>

// Takes the values by copy, so sorting leaves the caller's order alone; {5, 1, 3, 2} sorts to {1,
// 2, 3, 5} and gives median (2 + 3) / 2 = 2.5, min 1, max 5. An empty list gives all zeros.
Summary Summarise(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string Fixed(double value, int decimals)
{
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, decimals);
    // result.ptr marks the end of what to_chars wrote; the buffer holds no terminating null.
    return std::string(text, result.ptr);
}
