// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

bool PeerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    // A failed or short answer counts as another user; the real user, not the effective one, is
    // compared.
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer)
           && peer.uid == ::getuid();
}
