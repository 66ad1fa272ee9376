// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"

#include <string>

// The lock that makes one running copy per user: whoever holds it serves the reopen channel, and
// it goes with the process, however the process ends.
struct InstanceLock
{
    // Valid while held.
    FileDescriptor held;
    // True when another process holds the lock; false when it is ours or could not be taken at
    // all (the lock file cannot be opened).
    bool heldByAnother = false;
};

InstanceLock TryLockInstance(const std::string &runtimeFolder);
