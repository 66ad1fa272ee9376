// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunFolders.h"
#include "WindowWatcher.h"

#include <optional>
#include <string>
#include <vector>

// One measured start: from the spawn to the first painted frame, the CPU time the program had
// used by then (less disturbed by other load on the machine than the wall-clock time), and the
// resident memory after a second of idling with the window up.
struct StartSample
{
    double paintedMs = 0;
    double cpuMs = 0;
    long residentKiB = 0;
};

// Runs the measured starts, each on fresh folders, on the watcher's display. A failed run yields
// nothing and leaves the reason in Error().
class StartupRuns
{
public:
    StartupRuns(WindowWatcher &watcher, std::string display, RunFolders::Prefs prefs);

    // Starts the program, waits for its painted window, idles a second, samples VmRSS, then
    // ends it with SIGTERM.
    std::optional<StartSample> MeasureStart(const std::string &program);
    // Starts Quorril and waits for its painted window, then times `count` further starts, each
    // of which must hand the reopen request to the first one and exit 0 without a window.
    std::optional<std::vector<double>> MeasureHandOvers(const std::string &program, int count);
    const std::string &Error() const { return m_error; }

private:
    void Fail(const std::string &reason, const RunFolders &folders);

    WindowWatcher &m_watcher;
    std::string m_display;
    RunFolders::Prefs m_prefs;
    std::string m_error;
};
