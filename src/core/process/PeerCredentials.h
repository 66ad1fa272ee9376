// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the process at the other end of a connected Unix socket runs as this user. The reopen
// channel talks to nobody else, in either direction.
bool PeerIsThisUser(int socket);
