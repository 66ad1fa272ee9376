// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Figures.h"

#include <iomanip>

namespace {
// One line per figure: the label left-aligned in 28 columns, then median, min and max
// right-aligned in 10 columns each to match the heading PrintReport prints, with the run count
// last.
void PrintRow(std::ostream &out, const std::string &label, const std::vector<double> &values,
              int decimals, const std::string &unit)
{
    const Summary summary = Summarise(values);
    out << "  " << std::left << std::setw(28) << label << std::right << std::setw(10)
        << Fixed(summary.median, decimals) << std::setw(10) << Fixed(summary.min, decimals)
        << std::setw(10) << Fixed(summary.max, decimals) << "  " << unit << "  (n=" << values.size()
        << ")\n";
}

// Ends without a newline, so the caller finishes the line with a target or a note.
void PrintRatio(std::ostream &out, const std::string &label, double ratio)
{
    out << "  " << std::left << std::setw(44) << label << std::right << std::setw(6)
        << Fixed(ratio, 3);
}

void PrintTarget(std::ostream &out, const std::string &label, double ratio, double limit,
                 bool strictlyBelow)
{
    // strictlyBelow picks the comparison: a ratio of exactly 1.03 passes a limit of 1.03 only when
    // it is false.
    const bool pass = strictlyBelow ? ratio < limit : ratio <= limit;
    PrintRatio(out, label, ratio);
    out << "   target " << (strictlyBelow ? "<  " : "<= ") << Fixed(limit, 2) << "   "
        << (pass ? "PASS" : "MISS") << '\n';
}

double MedianRatio(const std::vector<double> &numerator, const std::vector<double> &denominator)
{
    // A ratio of the two medians, not a median of per-run ratios: medians 210 and 200 give 1.050.
    return Summarise(numerator).median / Summarise(denominator).median;
}
} // namespace

void PrintReport(std::ostream &out, const StartupFigures &figures)
{
    // The count of starts is taken from the quorril painted times.
    out << "Quorril start-up benchmark on display " << figures.display << ", "
        << figures.quorrilPaintedMs.size() << " interleaved starts each ("
        << (figures.firstRun ? "first run: no preferences file"
                             : "everyday start: preferences file present")
        << ")\n";
    out << "load average before: " << figures.loadBefore << "   after: " << figures.loadAfter
        << "\n\n";
    out << "  " << std::left << std::setw(28) << "" << std::right << std::setw(10) << "median"
        << std::setw(10) << "min" << std::setw(10) << "max" << '\n';
    PrintRow(out, "painted window, quorril", figures.quorrilPaintedMs, 1, "ms");
    PrintRow(out, "painted window, baseline", figures.baselinePaintedMs, 1, "ms");
    PrintRow(out, "CPU until painted, quorril", figures.quorrilCpuMs, 1, "ms");
    PrintRow(out, "CPU until painted, baseline", figures.baselineCpuMs, 1, "ms");
    PrintRow(out, "VmRSS after 1 s, quorril", figures.quorrilResidentKiB, 0, "KiB");
    PrintRow(out, "VmRSS after 1 s, baseline", figures.baselineResidentKiB, 0, "KiB");
    // The hand-over row and its target appear only when hand-overs were measured.
    if (!figures.handOverMs.empty())
        PrintRow(out, "hand-over to running copy", figures.handOverMs, 2, "ms");

    out << '\n';
    // Painted time may be up to 3 % over the baseline and memory up to 5 %; a hand-over must take
    // strictly less than half of the baseline's painted time.
    PrintTarget(out, "painted-window time, quorril / baseline",
                MedianRatio(figures.quorrilPaintedMs, figures.baselinePaintedMs), 1.03, false);
    PrintTarget(out, "resident memory, quorril / baseline",
                MedianRatio(figures.quorrilResidentKiB, figures.baselineResidentKiB), 1.05, false);
    if (!figures.handOverMs.empty())
        PrintTarget(out, "hand-over / baseline painted-window time",
                    MedianRatio(figures.handOverMs, figures.baselinePaintedMs), 0.50, true);
    PrintRatio(out, "CPU until painted, quorril / baseline",
               MedianRatio(figures.quorrilCpuMs, figures.baselineCpuMs));
    out << "   no target; steadier than wall-clock time on a busy machine\n";
}
