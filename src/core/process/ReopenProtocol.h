// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The one line a later start sends to the running copy: "reopen", and the launcher's activation
// token when it gave one ("reopen <token>\n"). The running copy answers "1\n" when it brought its
// window up and "0\n" when it declined the request.
struct ReopenRequest
{
    // XDG_ACTIVATION_TOKEN (Wayland) or DESKTOP_STARTUP_ID (X11): what lets the window come to
    // the front where the desktop prevents focus stealing. Empty when there is none.
    QString activationToken;
};

// A request is short; anything longer is not ours.
inline constexpr qsizetype kMaxReopenRequestBytes = 512;

// The launcher's token of this process: XDG_ACTIVATION_TOKEN, else DESKTOP_STARTUP_ID, when it
// is a word of printable characters short enough to send; otherwise empty.
std::string LauncherActivationToken();
// The request line for the reopen event with that token.
std::string ReopenRequestLine(std::string_view activationToken);
// The request on one line (without its "\n"); nothing when it is not "reopen" and an optional
// token.
std::optional<ReopenRequest> ParseReopenRequest(QByteArrayView line);
