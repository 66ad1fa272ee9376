// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr char kLockName[] = "quorril.lock";

bool IsLockFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::getuid();
}

bool LocksUnsupported(int error)
{
    return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace

InstanceLock TryLockInstance(const std::string &runtimeFolder)
{
    const std::string path = runtimeFolder + '/' + kLockName;
    InstanceLock lock;
    // Close-on-exec: the desktop's calculator, started from here, must not inherit the lock.
    // Non-blocking and without following a link: nothing put at the path can hold the start up
    // or lead it elsewhere.
    lock.held.Reset(::open(
        path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
    struct stat opened
    {
    };
    if (!lock.held.IsValid()) {
        lock.state = errno == ELOOP || errno == ENXIO || errno == EISDIR
                         ? InstanceLock::State::NotALockFile
                         : InstanceLock::State::Failed;
        return lock;
    }
    if (::fstat(lock.held.Get(), &opened) != 0 || !IsLockFile(opened)) {
        lock.held.Reset();
        lock.state = InstanceLock::State::NotALockFile;
        return lock;
    }
    if (::flock(lock.held.Get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        lock.held.Reset();
        lock.state = error == EWOULDBLOCK      ? InstanceLock::State::HeldByAnother
                     : LocksUnsupported(error) ? InstanceLock::State::Unsupported
                                               : InstanceLock::State::Failed;
        return lock;
    }
    // A lock on a file that has been replaced since it was opened keeps nobody out.
    struct stat named
    {
    };
    if (::lstat(path.c_str(), &named) != 0 || !SameFile(named, opened)) {
        lock.held.Reset();
        lock.state = InstanceLock::State::HeldByAnother;
        return lock;
    }
    lock.state = InstanceLock::State::Held;
    return lock;
}

bool ReplaceLockFile(const std::string &runtimeFolder, std::string &problem)
{
    const std::string path = runtimeFolder + '/' + kLockName;
    const auto fail = [&problem, &path](const char *what) {
        problem = path + ": " + what + " (" + std::strerror(errno) + ')';
        return false;
    };
    // The folder itself is the lock that makes replacing starts take turns; a holder keeps it
    // for a moment only.
    const int folder = ::open(runtimeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return fail("cannot open its folder");
    bool turn = false;
    for (int attempt = 0; attempt < 100 && !turn; ++attempt) {
        turn = ::flock(folder, LOCK_EX | LOCK_NB) == 0;
        if (!turn && errno != EWOULDBLOCK)
            break;
        if (!turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    bool replaced = false;
    struct stat info
    {
    };
    if (!turn) {
        fail("cannot lock its folder");
    } else if (::lstat(path.c_str(), &info) == 0 && IsLockFile(info)) {
        replaced = true; // another start was first
    } else {
        const std::string fresh = path + ".new-" + std::to_string(::getpid());
        const int file =
            ::open(fresh.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file < 0) {
            fail("cannot make a new lock file");
        } else {
            ::close(file);
            replaced = ::rename(fresh.c_str(), path.c_str()) == 0;
            if (!replaced) {
                fail("cannot replace what stands there");
                ::unlink(fresh.c_str());
            }
        }
    }
    ::close(folder);
    return replaced;
}
