// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The private folders of one measured start: a configuration folder (with or without the
// preferences file that an earlier run would have left), a short runtime folder for the reopen
// socket, and a log of the program's output. Everything is removed again when the run is over.
class RunFolders
{
public:
    enum class Prefs
    {
        Present,
        Absent,
    };

    explicit RunFolders(Prefs prefs);
    ~RunFolders();
    RunFolders(const RunFolders &) = delete;
    RunFolders &operator=(const RunFolders &) = delete;

    bool Ready() const { return m_ready; }
    const std::string &LogPath() const { return m_logPath; }
    // This process's environment with the run's folders, the display and the X11 platform in it.
    std::vector<std::string> Environment(const std::string &display) const;
    // What the program wrote to its log, for a failure report.
    std::string LogText() const;

private:
    std::string m_root;
    std::string m_configHome;
    std::string m_runtimeDir;
    std::string m_logPath;
    bool m_ready = false;
};
