// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReopenChannel.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Long enough for a busy running copy to construct its window, short enough never to look hung.
constexpr int kAnswerTimeoutMs = 5000;

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};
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
    const std::string path = SocketPath();
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0)
        return false;
    // A refused connection means no copy is running (a stale socket from a crash included).
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        return false;

    static constexpr char kRequest[] = "aevt rapp\n";
    if (::send(socket.get(), kRequest, sizeof(kRequest) - 1, MSG_NOSIGNAL)
        != static_cast<ssize_t>(sizeof(kRequest) - 1))
        return false;

    // Wait for the answer, so the window is up when this process ends; a running copy that does
    // not answer in time still owns the window, so we leave either way.
    pollfd answer{socket.get(), POLLIN, 0};
    if (::poll(&answer, 1, kAnswerTimeoutMs) > 0) {
        char reply[16];
        [[maybe_unused]] const ssize_t got = ::recv(socket.get(), reply, sizeof(reply), 0);
    }
    return true;
}

} // namespace ReopenChannel
