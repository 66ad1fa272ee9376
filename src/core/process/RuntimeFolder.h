// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Where the folder for the instance lock and the reopen socket may be.
struct RuntimePlaces
{
    // $XDG_RUNTIME_DIR; empty when the session has none.
    std::string session;
    // /run/user/<uid>, the session's folder as systemd makes it: a start without
    // XDG_RUNTIME_DIR (sudo, a cron job, a terminal of another session) finds there the same
    // folder as a start with it.
    std::string userRun;
    // $TMPDIR or /tmp, for a folder of our own when neither of the above can be had.
    std::string temporary;
};

// The places of this process: its environment and its user.
RuntimePlaces DefaultRuntimePlaces();

// The folder for the instance lock and the reopen socket: the session's folder when there is
// one; otherwise /run/user/<uid> when it is private; otherwise "quorril-<uid>" in the temporary
// folder, made with mode 0700. Whichever it is must be a real folder (not a link), owned by this
// user and closed to everyone else: a place that another local user could have prepared would
// let that user pose as a running Quorril. A temporary folder of that name that is not private
// (another user made it first) is passed over for "quorril-<uid>-1", "-2" and so on, in an order
// that every start of this user follows, so that all of them still meet in the same folder.
// Nothing, with the reason in `problem`, when no private folder can be had.
std::optional<std::string> PrivateRuntimeFolder(const RuntimePlaces &places, std::string &problem);
std::optional<std::string> PrivateRuntimeFolder(std::string &problem);
