// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/ReopenChannel.h"

#include "process/FileDescriptor.h"
#include "process/UnixSocketAddress.h"

#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Long enough for a busy running copy to construct its window, short enough never to look hung.
constexpr int kAnswerTimeoutMs = 5000;
} // namespace

namespace ReopenChannel {

std::string SocketPath()
{
    const char *runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir != nullptr && runtimeDir[0] == '/')
        return std::string(runtimeDir) + "/quorril.socket";
    return "/tmp/quorril-" + std::to_string(::getuid()) + ".socket";
}

bool HandOverToRunningInstance()
{
    const std::optional<sockaddr_un> address = UnixSocketAddress(SocketPath());
    if (!address)
        return false;
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.IsValid())
        return false;
    // A refused connection means no copy is running (a stale socket from a crash included).
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr *>(&*address), sizeof(*address))
        != 0)
        return false;

    static constexpr char kRequest[] = "aevt rapp\n";
    if (::send(socket.Get(), kRequest, sizeof(kRequest) - 1, MSG_NOSIGNAL)
        != static_cast<ssize_t>(sizeof(kRequest) - 1))
        return false;

    // Wait for the answer, so the window is up when this process ends; a running copy that does
    // not answer in time still owns the window, so we leave either way.
    pollfd answer{socket.Get(), POLLIN, 0};
    if (::poll(&answer, 1, kAnswerTimeoutMs) > 0) {
        char reply[16];
        [[maybe_unused]] const ssize_t got = ::recv(socket.Get(), reply, sizeof(reply), 0);
    }
    return true;
}

} // namespace ReopenChannel
