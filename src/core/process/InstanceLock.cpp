// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

InstanceLock TryLockInstance(const std::string &runtimeFolder)
{
    const std::string path = runtimeFolder + "/quorril.lock";
    InstanceLock lock;
    // Close-on-exec: the desktop's calculator, started from here, must not inherit the lock.
    lock.held.Reset(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock.held.IsValid() && ::flock(lock.held.Get(), LOCK_EX | LOCK_NB) != 0) {
        lock.heldByAnother = errno == EWOULDBLOCK;
        lock.held.Reset();
    }
    return lock;
}
