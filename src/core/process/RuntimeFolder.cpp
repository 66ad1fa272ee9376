// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool IsPrivateFolder(const std::string &path, std::string &problem)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0) {
        problem = path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        problem = path + " is not a folder";
        return false;
    }
    if (info.st_uid != ::getuid()) {
        problem = path + " belongs to another user";
        return false;
    }
    if ((info.st_mode & 0077) != 0) {
        problem = path + " is open to other users";
        return false;
    }
    return true;
}
} // namespace

std::optional<std::string> PrivateRuntimeFolder(std::string &problem)
{
    const char *runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (runtimeDir != nullptr && runtimeDir[0] == '/') {
        folder = runtimeDir;
    } else {
        const char *temporary = std::getenv("TMPDIR");
        folder = std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp")
                 + "/quorril-" + std::to_string(::getuid());
        // An existing folder is checked below like any other.
        ::mkdir(folder.c_str(), 0700);
    }
    if (!IsPrivateFolder(folder, problem))
        return std::nullopt;
    return folder;
}
