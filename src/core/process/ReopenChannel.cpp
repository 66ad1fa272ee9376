// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/ReopenChannel.h"

#include "process/FileDescriptor.h"
#include "process/PeerCredentials.h"
#include "process/QuitSignals.h"
#include "process/ReopenProtocol.h"
#include "process/UnixSocketAddress.h"

#include <algorithm>
#include <poll.h>
#include <sys/socket.h>

namespace {
using ReopenChannel::Clock;

// Waits in short slices, so that a quit signal is seen soon whatever poll() makes of it.
bool WaitReadable(int fd, Clock::time_point deadline)
{
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || QuitSignals::Received())
            return false;
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(std::min<long long>(left.count(), 50))) > 0)
            return true;
    }
}
} // namespace

namespace ReopenChannel {

std::string SocketPath(const std::string &runtimeFolder)
{
    return runtimeFolder + "/quorril.socket";
}

HandOver HandOverToRunningInstance(const std::string &socketPath, std::string_view activationToken,
                                   Clock::time_point deadline)
{
    const UnixSocketAddress address(socketPath);
    if (!address.IsValid())
        return HandOver::Unreachable;
    // Non-blocking: a running copy that is stopped or swamped must not hold this start up. A
    // Unix socket connects at once or fails at once (EAGAIN when its queue is full).
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.IsValid() || ::connect(socket.Get(), address.Get(), address.Size()) != 0
        || !PeerIsThisUser(socket.Get()))
        return HandOver::Unreachable;

    const std::string request = ReopenRequestLine(activationToken);
    if (::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL)
        != static_cast<ssize_t>(request.size()))
        return HandOver::Unreachable;

    // Wait for the answer, so the window is up when this process ends.
    char reply[4];
    if (!WaitReadable(socket.Get(), deadline) || ::recv(socket.Get(), reply, sizeof(reply), 0) <= 0)
        return HandOver::NoAnswer;
    return HandOver::Answered;
}

} // namespace ReopenChannel
