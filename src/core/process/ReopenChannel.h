// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Starting Quorril while it already runs is the desktop's way of asking for the window back. The
// new process hands a reopen request to the running one over a per-user local socket and leaves.
// This half runs before any Qt object exists, so a second start costs next to nothing.
namespace ReopenChannel {
using Clock = std::chrono::steady_clock;

enum class HandOver
{
    Answered,    // the running copy took the request (or declined it) and answered
    NoAnswer,    // connected, but no answer came before the deadline
    Unreachable, // nobody of this user listens at the socket (yet)
};

// The socket in a private runtime folder (see PrivateRuntimeFolder).
std::string SocketPath(const std::string &runtimeFolder);
// Sends the reopen request with `activationToken` and waits for the answer. Never blocks past
// `deadline`, neither to connect nor for the answer, and talks only to a process of this user. A
// quit signal ends the wait early (NoAnswer).
HandOver HandOverToRunningInstance(const std::string &socketPath, std::string_view activationToken,
                                   Clock::time_point deadline);
} // namespace ReopenChannel
