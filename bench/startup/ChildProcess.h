// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figures.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// One measured program: started with exactly the given environment, its output sent to a log,
// its start moment taken right before the spawn. A process still running when the object goes
// away is killed and reaped, so a failed run never leaves a window behind.
class ChildProcess
{
public:
    ChildProcess(const std::string &program, const std::vector<std::string> &environment,
                 const std::string &logPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    Clock::time_point StartedAt() const { return m_startedAt; }
    // Reaps the process when it has ended.
    bool Running();
    // Blocks until the process ends, at most `timeoutMs` (negative: no limit); returns the
    // moment it was seen to end, nothing on timeout.
    std::optional<Clock::time_point> WaitForExit(int timeoutMs = -1);
    // The raw wait status, once the process has been reaped.
    std::optional<int> Status() const { return m_status; }
    // VmRSS from /proc/<pid>/status.
    std::optional<long> ResidentKiB() const;
    // CPU time the process's live threads have run so far, from their schedstat (nanosecond
    // accounting, unlike the clock ticks of /proc/<pid>/stat).
    std::optional<double> CpuMilliseconds() const;
    // SIGTERM, then up to `graceMs` for it to end, SIGKILL after that. True when SIGTERM sufficed.
    bool Terminate(int graceMs);

private:
    pid_t m_pid = -1;
    Clock::time_point m_startedAt;
    std::optional<int> m_status;
};

// "exit 0", "signal 15" and the like.
std::string DescribeStatus(int status);
