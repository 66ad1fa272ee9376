// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Starting Quorril while it already runs is the desktop's way of asking for the window back. The
// new process hands a reopen request ("aevt rapp") to the running one over a per-user local socket
// and leaves. This half runs before any Qt object exists, so a second start costs next to nothing.
namespace ReopenChannel {
// $XDG_RUNTIME_DIR/quorril.socket, or a per-user name in /tmp when there is no runtime folder.
std::string SocketPath();
// True when a running Quorril took the request; false when this process is the first.
bool HandOverToRunningInstance();
} // namespace ReopenChannel
