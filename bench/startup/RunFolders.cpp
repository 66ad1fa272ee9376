// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunFolders.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string_view>
#include <sys/stat.h>
// environ (a GNU extension, which g++ and clang++ turn on for C++)
#include <unistd.h>

namespace {
// What the first run leaves behind: no remembered position (centred), the first-run inputs, so
// the window restores and calculates them as an everyday start does.
constexpr std::string_view kPrefsText = "X=-1\nY=-1\nWhat=17.5\nValue=119.99\n";

bool IsReplaced(std::string_view entry)
{
    for (std::string_view name :
         {"XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "DISPLAY=", "QT_QPA_PLATFORM="}) {
        if (entry.starts_with(name))
            return true;
    }
    return false;
}
} // namespace

RunFolders::RunFolders(Prefs prefs)
{
    // Short on purpose: the reopen socket's path must fit in sockaddr_un.
    char pattern[] = "/tmp/qsb.XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return;
    m_root = pattern;
    m_configHome = m_root + "/config";
    m_runtimeDir = m_root + "/run";
    m_logPath = m_root + "/output.log";

    std::error_code error;
    std::filesystem::create_directories(m_configHome + "/Larkspan", error);
    if (error || ::mkdir(m_runtimeDir.c_str(), 0700) != 0)
        return;
    if (prefs == Prefs::Present) {
        std::ofstream file(m_configHome + "/Larkspan/quorril.prefs", std::ios::binary);
        file << kPrefsText;
        if (!file.flush())
            return;
    }
    m_ready = true;
}

RunFolders::~RunFolders()
{
    if (m_root.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

std::vector<std::string> RunFolders::Environment(const std::string &display) const
{
    std::vector<std::string> variables;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        if (!IsReplaced(*entry))
            variables.emplace_back(*entry);
    }
    variables.push_back("XDG_CONFIG_HOME=" + m_configHome);
    variables.push_back("XDG_RUNTIME_DIR=" + m_runtimeDir);
    variables.push_back("DISPLAY=" + display);
    variables.push_back("QT_QPA_PLATFORM=xcb");
    return variables;
}

std::string RunFolders::LogText() const
{
    std::ifstream file(m_logPath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
