// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"

#include <string>

// The lock that makes one running copy per user: whoever holds it serves the reopen channel, and
// it goes with the process, however the process ends. It is an flock on "quorril.lock" in the
// private runtime folder.
struct InstanceLock
{
    enum class State
    {
        Held,          // ours, in `held`
        HeldByAnother, // the running copy's, or one still starting
        NotALockFile,  // something else than a regular file of this user stands at the path
        Unsupported,   // the file system has no file locks
        Failed,        // the file cannot be opened
    };
    State state = State::Failed;
    FileDescriptor held;
};

InstanceLock TryLockInstance(const std::string &runtimeFolder);

// Puts a new, empty lock file in place of whatever else stands at the lock's path (a link, a
// pipe, a socket, a file of another user). Only what is still not a lock file is replaced, and
// starts that do this at the same moment take turns, so none of them replaces a lock file that
// another one has just put there and locked. False, with the reason in `problem`, when it
// cannot be done.
bool ReplaceLockFile(const std::string &runtimeFolder, std::string &problem);
