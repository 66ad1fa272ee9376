// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupRuns.h"

#include "ChildProcess.h"

#include <sys/wait.h>
#include <utility>

namespace {
// Counted from the moment before the spawn, not from when the waiting begins.
constexpr auto kStartTimeout = std::chrono::seconds(20);
// Memory is sampled this long after the paint, which the report shows as VmRSS after 1 s.
constexpr auto kIdleBeforeSample = std::chrono::seconds(1);
// Quorril saves its window's state on SIGTERM; this is plenty for that.
constexpr int kTerminateGraceMs = 5000;
// The reopen channel itself gives up after 5 s; anything longer means a second window.
constexpr int kHandOverTimeoutMs = 10000;
} // namespace

StartupRuns::StartupRuns(WindowWatcher &watcher, std::string display, RunFolders::Prefs prefs)
    : m_watcher(watcher), m_display(std::move(display)), m_prefs(prefs)
{}

// Only the latest reason is kept; it must be called while the folders still exist, because the log
// lives inside them and is removed with them.
void StartupRuns::Fail(const std::string &reason, const RunFolders &folders)
{
    m_error = reason;
    const std::string log = folders.LogText();
    if (!log.empty())
        m_error += "\n--- program output ---\n" + log;
}

std::optional<StartSample> StartupRuns::MeasureStart(const std::string &program)
{
    // Fresh folders for each start, so no reopen socket or preferences written by an earlier start
    // remain.
    const RunFolders folders(m_prefs);
    if (!folders.Ready()) {
        Fail("cannot create the run's folders under /tmp", folders);
        return std::nullopt;
    }
    ChildProcess process(program, folders.Environment(m_display), folders.LogPath());
    if (!process.Started()) {
        Fail("cannot start " + program, folders);
        return std::nullopt;
    }
    // The predicate lets the wait end early when the process dies; Running() has then stored its
    // status for the message below.
    const std::optional<Clock::time_point> painted =
        m_watcher.WaitForPaintedWindow(process.Pid(), process.StartedAt() + kStartTimeout,
                                       [&process] { return process.Running(); });
    if (!painted) {
        const std::optional<int> status = process.Status();
        Fail(program + (status ? " ended (" + DescribeStatus(*status) + ")" : " timed out")
                 + " before its window was painted",
             folders);
        return std::nullopt;
    }

    // Read right at the paint, before idling, so it counts only the work done until the window was
    // painted.
    const std::optional<double> cpuMs = process.CpuMilliseconds();
    m_watcher.IdleUntil(*painted + kIdleBeforeSample);
    const std::optional<long> resident = process.ResidentKiB();
    // A process that ended during the idle second is caught here, whichever of the three checks
    // shows it.
    if (!cpuMs || !resident || !process.Running()) {
        Fail(program + " ended while idling", folders);
        return std::nullopt;
    }
    // False also when SIGKILL was needed; the 5 s in the message is kTerminateGraceMs.
    if (!process.Terminate(kTerminateGraceMs)) {
        Fail(program + " did not end within 5 s of SIGTERM", folders);
        return std::nullopt;
    }
    // Painted time runs from the moment before the spawn to the moment the watcher saw the painted
    // window.
    return StartSample{MillisecondsBetween(process.StartedAt(), *painted), *cpuMs, *resident};
}

// One copy stays running while `count` more starts are made in the same folders; each must hand
// over and exit 0, timed from its spawn to its seen end.
std::optional<std::vector<double>> StartupRuns::MeasureHandOvers(const std::string &program,
                                                                 int count)
{
    const RunFolders folders(m_prefs);
    if (!folders.Ready()) {
        Fail("cannot create the run's folders under /tmp", folders);
        return std::nullopt;
    }
    // Built once so every start sees the same runtime folder, where the running copy's reopen
    // socket lives.
    const std::vector<std::string> environment = folders.Environment(m_display);
    ChildProcess running(program, environment, folders.LogPath());
    if (!running.Started()
        || !m_watcher.WaitForPaintedWindow(running.Pid(), running.StartedAt() + kStartTimeout,
                                           [&running] { return running.Running(); })) {
        Fail("the first " + program + " never painted its window", folders);
        return std::nullopt;
    }

    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        // On an early return below, its destructor kills and reaps it if it is still running.
        ChildProcess second(program, environment, folders.LogPath());
        if (!second.Started()) {
            Fail("cannot start " + program, folders);
            return std::nullopt;
        }
        const std::optional<Clock::time_point> ended = second.WaitForExit(kHandOverTimeoutMs);
        if (!ended) {
            // A timeout means either a window of its own, as the watcher reports, or a start that
            // hung.
            Fail(m_watcher.SawWindowOf(second.Pid())
                     ? "a second start opened a window of its own instead of handing over"
                     : "a second start did not end within 10 s",
                 folders);
            return std::nullopt;
        }
        const int status = second.Status().value_or(-1);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Fail("a second start ended with " + DescribeStatus(status) + " instead of exit 0",
                 folders);
            return std::nullopt;
        }
        // Let the running copy finish raising its window before the next start, and catch a
        // second start that opened a window of its own instead of handing over.
        m_watcher.IdleUntil(*ended + std::chrono::milliseconds(20));
        if (m_watcher.SawWindowOf(second.Pid())) {
            Fail("a second start opened a window of its own", folders);
            return std::nullopt;
        }
        if (!running.Running()) {
            Fail("the running " + program + " ended during the hand-overs", folders);
            return std::nullopt;
        }
        times.push_back(MillisecondsBetween(second.StartedAt(), *ended));
    }
    // The times are returned whether or not SIGTERM alone ended the running copy.
    running.Terminate(kTerminateGraceMs);
    return times;
}
