// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How many folders of our own in the temporary folder are tried before giving up: enough for
// any honest mishap, few enough that a start never spends long on a crowd of squatters.
constexpr int kTemporaryCandidates = 16;

// Uses lstat, so a symbolic link is judged as itself and fails the folder check rather than being
// followed. The first failing check sets `problem` and ends the test.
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
    // Any permission bit for group or others fails: mode 0750 gives 0750 & 0077 = 0050 and is
    // refused, while 0700 passes.
    if ((info.st_mode & 0077) != 0) {
        problem = path + " is open to other users";
        return false;
    }
    return true;
}

// Candidates run in a fixed order: for uid 1000 in /tmp that is quorril-1000, then quorril-1000-1
// up to quorril-1000-15. The first private one wins.
std::optional<std::string> FolderOfOurOwn(const std::string &temporary, std::string &problem)
{
    const std::string first = temporary + "/quorril-" + std::to_string(::getuid());
    std::string firstProblem;
    for (int candidate = 0; candidate < kTemporaryCandidates; ++candidate) {
        const std::string folder = candidate == 0 ? first : first + '-' + std::to_string(candidate);
        // An existing folder is checked below like any other.
        ::mkdir(folder.c_str(), 0700);
        if (IsPrivateFolder(folder, problem))
            return folder;
        // Only the first candidate's reason is kept for the final message, since that is the
        // folder every start expects to use.
        if (candidate == 0)
            firstProblem = problem;
    }
    problem = "no private folder of ours in " + temporary + " (" + firstProblem + ", and "
              + std::to_string(kTemporaryCandidates - 1) + " more tried)";
    return std::nullopt;
}
} // namespace

RuntimePlaces DefaultRuntimePlaces()
{
    RuntimePlaces places;
    // A relative or empty XDG_RUNTIME_DIR is treated as absent, leaving `session` empty.
    const char *session = std::getenv("XDG_RUNTIME_DIR");
    if (session != nullptr && session[0] == '/')
        places.session = session;
    places.userRun = "/run/user/" + std::to_string(::getuid());
    const char *temporary = std::getenv("TMPDIR");
    // A relative TMPDIR falls back to /tmp, just as an unset one does.
    places.temporary = temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
    return places;
}

std::optional<std::string> PrivateRuntimeFolder(const RuntimePlaces &places, std::string &problem)
{
    // A session folder that is not private is an error in itself; there is no fallback to
    // /run/user or the temporary folder.
    if (!places.session.empty()) {
        if (!IsPrivateFolder(places.session, problem))
            return std::nullopt;
        return places.session;
    }
    std::string userRunProblem;
    // Why /run/user failed is dropped; only the temporary folder's reason can reach `problem`.
    if (!places.userRun.empty() && IsPrivateFolder(places.userRun, userRunProblem))
        return places.userRun;
    return FolderOfOurOwn(places.temporary, problem);
}

std::optional<std::string> PrivateRuntimeFolder(std::string &problem)
{
    return PrivateRuntimeFolder(DefaultRuntimePlaces(), problem);
}
