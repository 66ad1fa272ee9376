// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the percent calculation takes for a pasted megabyte, in each field and in both, against
// a baseline measured in the same run on the same texts: Val alone reading them, which is one
// linear pass over the text. A second figure doubles the paste: near 2 is linear, 4 quadratic. A
// third is the same calculation under German number settings, where each text gets two readings.
// It only prints figures; bench/run-numbers-bench.sh builds and runs it.
#include "calculation/PercentCalculation.h"
#include "text/NumberFormat.h"
#include "text/Val.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype kMegabyte = 1024 * 1024;
constexpr int kRuns = 7;
// A person waits for nothing under a tenth of a second; "at once" needs well under one.
constexpr double kTargetMs = 500;
// Below this a doubled paste says more about the processor's caches than about the arithmetic.
constexpr double kGrowthFromMs = 20;

// One field's text: a piece repeated to fill the size asked for, between a start and an end; a
// field without a piece to repeat holds its start alone ("17.5").
struct Field
{
    Field(QString start, QString repeated = {}, QString end = {})
        : start(std::move(start)), repeated(std::move(repeated)), end(std::move(end))
    {}

    QString Text(qsizetype size) const
    {
        if (repeated.isEmpty())
            return start;
        const qsizetype times = (size - start.size() - end.size()) / repeated.size();
        return start + repeated.repeated(times) + end;
    }

    QString start;
    QString repeated;
    QString end;
};

struct Case
{
    const char *name;
    Field percent;
    Field value;
};

// The shortest time of a function over kRuns runs, in milliseconds: other work on the machine
// only ever adds time, so the best run is the steadiest figure of the work itself.
double BestMs(const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return *std::min_element(times.begin(), times.end());
}

// Keeps the optimiser from dropping a result.
volatile double g_sink = 0;

double CalculateMs(const QString &percent, const QString &value,
                   const NumberFormat &format = NumberFormat())
{
    return BestMs([&] {
        g_sink =
            g_sink + static_cast<double>(CalculateResults(percent, value, format).amount.size());
    });
}

double ValMs(const QString &percent, const QString &value)
{
    return BestMs([&] { g_sink = g_sink + Val(percent) + Val(value); });
}

} // namespace

int main()
{
    const Field everydayPercent{QStringLiteral("17.5")};
    const Field everydayValue{QStringLiteral("119.99")};
    const std::vector<Case> cases = {
        {"digits in the value (overflow)", everydayPercent, {QString(), QStringLiteral("1")}},
        {"fraction digits in the value",
         everydayPercent,
         {QStringLiteral("0."), QStringLiteral("3")}},
        {"fraction digits in the percent",
         {QStringLiteral("0."), QStringLiteral("7")},
         everydayValue},
        {"fractions behind 10^14 in the value",
         everydayPercent,
         {QStringLiteral("123456789012345."), QStringLiteral("3")}},
        {"fraction digits in both fields",
         {QStringLiteral("0."), QStringLiteral("7")},
         {QStringLiteral("0."), QStringLiteral("3")}},
        {"both, then e-99999",
         {QStringLiteral("0."), QStringLiteral("7"), QStringLiteral("e-99999")},
         {QStringLiteral("0."), QStringLiteral("3"), QStringLiteral("e-99999")}},
        {"zeros, then a tie-breaking digit",
         {QStringLiteral("0.5"), QStringLiteral("0"), QStringLiteral("1")},
         {QStringLiteral("1")}},
        {"grouped thousands in the value",
         everydayPercent,
         {QStringLiteral("1"), QStringLiteral(",000"), QStringLiteral(".05")}},
        {"German grouping in the value",
         everydayPercent,
         {QStringLiteral("1"), QStringLiteral(".000"), QStringLiteral(",05")}},
    };
    const NumberFormat german(QLocale(QLocale::German, QLocale::Germany));

    std::printf("Quorril number benchmark: a pasted megabyte, best of %d runs\n", kRuns);
    std::printf("baseline: Val alone reading the same two texts (one linear pass)\n\n");
    std::printf("  %-36s %10s %10s %8s %10s %10s\n", "1 MB in the fields", "calculate", "Val",
                "ratio", "x2 paste", "German");
    double worstMs = 0;
    double worstGrowth = 0;
    for (const Case &c : cases) {
        const QString percent = c.percent.Text(kMegabyte);
        const QString value = c.value.Text(kMegabyte);
        const double calculateMs = CalculateMs(percent, value);
        const double valMs = ValMs(percent, value);
        // The same shape at half the size: how the time grows with the paste.
        const double halfMs =
            CalculateMs(c.percent.Text(kMegabyte / 2), c.value.Text(kMegabyte / 2));
        const double growth = calculateMs / halfMs;
        const double germanMs = CalculateMs(percent, value, german);
        worstMs = std::max({worstMs, calculateMs, germanMs});
        std::printf("  %-36s %7.1f ms %7.2f ms %8.1f", c.name, calculateMs, valMs,
                    calculateMs / valMs);
        // A few milliseconds grow with the caches rather than with the arithmetic.
        if (calculateMs >= kGrowthFromMs) {
            worstGrowth = std::max(worstGrowth, growth);
            std::printf(" %10.2f", growth);
        } else {
            std::printf(" %10s", "-");
        }
        std::printf(" %7.1f ms\n", germanMs);
    }

    constexpr int kEveryday = 10000;
    const double everydayMs = BestMs([&] {
        for (int i = 0; i < kEveryday; ++i)
            g_sink =
                g_sink
                + static_cast<double>(
                    CalculateResults(everydayPercent.start, everydayValue.start).amount.size());
    });
    const double everydayValMs = BestMs([&] {
        for (int i = 0; i < kEveryday; ++i)
            g_sink = g_sink + Val(everydayPercent.start) + Val(everydayValue.start);
    });
    std::printf("\n  %-36s %7.2f us %7.3f us %8.1f\n", "17.5 % of 119.99, one calculation",
                everydayMs * 1000 / kEveryday, everydayValMs * 1000 / kEveryday,
                everydayMs / everydayValMs);

    std::printf("\n  slowest 1 MB calculation      %7.1f ms   target < %.0f ms   %s\n", worstMs,
                kTargetMs, worstMs < kTargetMs ? "PASS" : "MISS");
    std::printf("  largest growth, paste doubled %7.2f      target < 3 (quadratic: 4)   %s\n",
                worstGrowth, worstGrowth < 3 ? "PASS" : "MISS");
    return 0;
}
