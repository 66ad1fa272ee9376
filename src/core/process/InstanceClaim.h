// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"

#include <string>

// What a start of the program is to do: serve as the one running copy, or leave because the
// running copy has taken its request (or because it was asked to quit meanwhile).
struct InstanceClaim
{
    enum class Role
    {
        Serve,
        HandedOver,
        Quit
    };
    Role role = Role::Serve;
    // Held while serving, for the life of the process.
    FileDescriptor lock;
    // Where the serving copy listens; empty when there is no private runtime folder.
    std::string socketPath;
};

// Decides, before any Qt object exists, whether this start serves or hands over. Whoever gets the
// per-user lock serves; every other start hands its request over, retrying for a few seconds
// while the lock's holder is still starting, and then leaves. Several starts at the same moment
// therefore leave exactly one running copy. Problems are said on stderr.
InstanceClaim ClaimInstance();
