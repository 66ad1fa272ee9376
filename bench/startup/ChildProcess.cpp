// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// Owns one set of posix_spawn file actions for the constructor's lifetime; copying is deleted so
// the set is destroyed exactly once.
class SpawnActions
{
public:
    explicit SpawnActions(const std::string &logPath)
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 1, logPath.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        // Actions run in the child in the order they were added, so this must follow the open of
        // descriptor 1: stderr then shares the log, opened in append mode, with stdout.
        posix_spawn_file_actions_adddup2(&m_actions, 1, 2);
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;
    const posix_spawn_file_actions_t *Get() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};
} // namespace

ChildProcess::ChildProcess(const std::string &program, const std::vector<std::string> &environment,
                           const std::string &logPath)
{
    // envp points into the caller's strings, which outlive posix_spawn because it returns before
    // this constructor does.
    const SpawnActions actions(logPath);
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};

    m_startedAt = Clock::now();
    pid_t pid = -1;
    // On failure m_pid keeps -1, so Started() is false and the destructor does nothing.
    if (posix_spawn(&pid, program.c_str(), actions.Get(), nullptr, argv, envp.data()) == 0)
        m_pid = pid;
}

ChildProcess::~ChildProcess()
{
    if (Started() && !m_status) {
        ::kill(m_pid, SIGKILL);
        WaitForExit();
    }
}

bool ChildProcess::Running()
{
    if (!Started() || m_status)
        return false;
    int status = 0;
    // WNOHANG gives back the pid only once the process has ended; the stored status then makes
    // later calls return false at once.
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_status = status;
        return false;
    }
    return true;
}

std::optional<Clock::time_point> ChildProcess::WaitForExit(int timeoutMs)
{
    // A negative timeout skips the poll, so the waitpid below blocks as long as needed; a poll
    // that times out returns nothing and leaves the process unreaped.
    if (Started() && !m_status && timeoutMs >= 0) {
        // A process descriptor wakes us the moment the process ends, with no polling delay in
        // the measured time.
        const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
        if (descriptor >= 0) {
            pollfd ended{descriptor, POLLIN, 0};
            const int ready = ::poll(&ended, 1, timeoutMs);
            ::close(descriptor);
            if (ready == 0)
                return std::nullopt;
        }
    }
    if (Started() && !m_status) {
        int status = 0;
        pid_t result;
        do {
            result = ::waitpid(m_pid, &status, 0);
        } while (result < 0 && errno == EINTR);
        if (result == m_pid)
            m_status = status;
    }
    return Clock::now();
}

std::optional<long> ChildProcess::ResidentKiB() const
{
    std::ifstream file("/proc/" + std::to_string(m_pid) + "/status");
    std::string word;
    // The token after "VmRSS:" is the KiB count; an unreadable file, as after the reap, yields
    // nothing.
    while (file >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            if (file >> kib)
                return kib;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<double> ChildProcess::CpuMilliseconds() const
{
    std::error_code error;
    std::filesystem::directory_iterator threads("/proc/" + std::to_string(m_pid) + "/task", error);
    if (error)
        return std::nullopt;
    double nanoseconds = 0;
    for (const std::filesystem::directory_entry &thread : threads) {
        std::ifstream file(thread.path() / "schedstat");
        long long runNs = 0;
        // The first schedstat field is CPU time in nanoseconds: threads at 3000000 and 1500000
        // give 4.5 ms, and a file that cannot be read adds nothing.
        if (file >> runNs)
            nanoseconds += static_cast<double>(runNs);
    }
    return nanoseconds / 1e6;
}

bool ChildProcess::Terminate(int graceMs)
{
    if (!Running())
        return false;
    ::kill(m_pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::milliseconds(graceMs);
    // Polls every 2 ms through Running(), which also reaps the process once it ends; with graceMs
    // 5000, SIGKILL follows about 5 s after SIGTERM.
    while (Running()) {
        if (Clock::now() >= deadline) {
            ::kill(m_pid, SIGKILL);
            WaitForExit();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string DescribeStatus(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    // Any other status, such as that of a stopped process, is shown as its raw number.
    return "status " + std::to_string(status);
}
