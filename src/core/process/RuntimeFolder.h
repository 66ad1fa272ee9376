// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The folder for the instance lock and the reopen socket: $XDG_RUNTIME_DIR, or, when the session
// has none, a folder of our own in the temporary folder ($TMPDIR or /tmp) made with mode 0700.
// Whichever it is must be a real folder (not a link), owned by this user and closed to everyone
// else: a place that another local user could have prepared would let that user pose as a running
// Quorril. Otherwise nothing is returned and `problem` says why.
std::optional<std::string> PrivateRuntimeFolder(std::string &problem);
