// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how Quorril starts against a bare Qt Widgets program with the same window, in one run
// on one X display so that both see the same machine: the time from the spawn to the first
// painted frame, the resident memory once the window is up, and how quickly a second start hands
// over to a running copy. It only prints figures; bench/run-startup-bench.sh builds and runs it.
#include "Report.h"
#include "StartupRuns.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {
// The default program paths come from the QUORRIL_BENCH_QUORRIL and QUORRIL_BENCH_BASELINE macros.
// runs counts starts of each program, not starts in total.
struct Options
{
    std::string quorril = QUORRIL_BENCH_QUORRIL;
    std::string baseline = QUORRIL_BENCH_BASELINE;
    int runs = 60;
    int handOvers = 25;
    bool firstRun = false;
};

constexpr std::string_view kUsage =
    "usage: quorril_startup_bench [--runs N] [--handovers N] [--first-run]\n"
    "                             [--quorril PATH] [--baseline PATH]\n"
    "Needs a bare X server without a window manager in $DISPLAY, e.g. under xvfb-run.\n"
    "  --runs N       interleaved starts of each program (default 60, at least 30 for a result)\n"
    "  --handovers N  second starts timed against a running copy (default 25; 0 skips them,\n"
    "                 e.g. when --quorril names another build to compare with the baseline)\n"
    "  --first-run    start without a preferences file (default: with the file a run leaves)\n";

// The whole text must be a number: "30x" fails because parsing stops before the end. "-1" for
// --runs parses but falls below least.
bool ParseCount(std::string_view text, int &count, int least)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && count >= least;
}

// Any unknown flag, missing value or rejected count ends parsing with false, and main prints the
// usage and exits 2. A repeated option keeps its last value.
bool ParseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--first-run")
            options.firstRun = true;
        else if ((option == "--runs" && hasValue && ParseCount(argv[i + 1], options.runs, 1))
                 || (option == "--handovers" && hasValue
                     && ParseCount(argv[i + 1], options.handOvers, 0)))
            ++i;
        else if (option == "--quorril" && hasValue)
            options.quorril = argv[++i];
        else if (option == "--baseline" && hasValue)
            options.baseline = argv[++i];
        else
            return false;
    }
    return true;
}

// Takes the 1-, 5- and 15-minute averages. If the file cannot be read, all three stay empty and
// the result is just the two spaces.
std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Where one program's samples go.
struct Series
{
    // References into the caller's vectors, which must outlive the Series.
    std::vector<double> &paintedMs;
    std::vector<double> &cpuMs;
    std::vector<double> &residentKiB;
};

// On failure nothing is appended, so the three vectors of a series always keep equal lengths; the
// reason is left in runs.Error().
bool Measure(StartupRuns &runs, const std::string &program, const Series &series)
{
    const std::optional<StartSample> sample = runs.MeasureStart(program);
    if (!sample)
        return false;
    series.paintedMs.push_back(sample->paintedMs);
    series.cpuMs.push_back(sample->cpuMs);
    series.residentKiB.push_back(static_cast<double>(sample->residentKiB));
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    // The same display name goes to both the watcher and StartupRuns, so the watcher observes the
    // display the measured programs are given.
    const char *display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        std::cerr << "quorril_startup_bench: no DISPLAY\n" << kUsage;
        return 2;
    }
    WindowWatcher watcher(display);
    if (!watcher.Connected()) {
        std::cerr << "quorril_startup_bench: cannot connect to display " << display << '\n';
        return 1;
    }

    StartupFigures figures;
    figures.display = display;
    figures.firstRun = options.firstRun;
    figures.loadBefore = LoadAverage();
    StartupRuns runs(watcher, display,
                     options.firstRun ? RunFolders::Prefs::Absent : RunFolders::Prefs::Present);

    // One start of each, not counted, so neither program pays alone for cold caches.
    std::vector<double> warmUp;
    // All three fields point at one vector that is never read, so warm-up samples are dropped.
    const Series discarded{warmUp, warmUp, warmUp};
    const Series quorril{figures.quorrilPaintedMs, figures.quorrilCpuMs,
                         figures.quorrilResidentKiB};
    const Series baseline{figures.baselinePaintedMs, figures.baselineCpuMs,
                          figures.baselineResidentKiB};
    // Short-circuiting means the first failed start stops all further measuring.
    bool ok =
        Measure(runs, options.quorril, discarded) && Measure(runs, options.baseline, discarded);
    // Each round starts Quorril and then the baseline, so drifting machine load falls on both
    // series alike.
    for (int i = 0; ok && i < options.runs; ++i)
        ok = Measure(runs, options.quorril, quorril) && Measure(runs, options.baseline, baseline);
    // Hand-overs come after all the single starts.
    if (ok && options.handOvers > 0) {
        const std::optional<std::vector<double>> handOvers =
            runs.MeasureHandOvers(options.quorril, options.handOvers);
        ok = handOvers.has_value();
        if (ok)
            figures.handOverMs = *handOvers;
    }
    // On any failure no partial figures are printed, only the reason, with exit code 1.
    if (!ok) {
        std::cerr << "quorril_startup_bench: " << runs.Error() << '\n';
        return 1;
    }
    figures.loadAfter = LoadAverage();
    PrintReport(std::cout, figures);
    // Below 30 starts, the figures are still printed, followed by this note.
    if (options.runs < 30)
        std::cout << "\nFewer than 30 starts each: too few for a verdict.\n";
    return 0;
}
