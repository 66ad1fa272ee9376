// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Everything one benchmark run measured, in the order the runs were made.
struct StartupFigures
{
    std::string display;
    bool firstRun = false;
    std::string loadBefore;
    std::string loadAfter;
    std::vector<double> quorrilPaintedMs;
    std::vector<double> baselinePaintedMs;
    std::vector<double> quorrilCpuMs;
    std::vector<double> baselineCpuMs;
    std::vector<double> quorrilResidentKiB;
    std::vector<double> baselineResidentKiB;
    std::vector<double> handOverMs;
};

// Prints the medians with their spread, the ratios against the baseline and each target with
// PASS or MISS.
void PrintReport(std::ostream &out, const StartupFigures &figures);
