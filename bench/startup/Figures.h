// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

// The spread of one figure over all runs; the median is what the targets compare.
struct Summary
{
    double median = 0;
    double min = 0;
    double max = 0;
};

Summary Summarise(std::vector<double> values);
double MillisecondsBetween(Clock::time_point from, Clock::time_point to);
// Fixed-point text independent of any locale.
std::string Fixed(double value, int decimals);
