// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReopenServer.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A request is two four-character codes; anything longer is not ours.
constexpr qsizetype kMaxRequestBytes = 64;

// Copies the path with its terminating NUL into sun_path; an empty path, or one too long to leave
// room for that NUL, is refused.
bool FillAddress(const QByteArray &path, sockaddr_un &address)
{
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size() + 1);
    return true;
}

int BindListener(const sockaddr_un &address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // Allows a backlog of 8 pending connections; the socket is non-blocking so AcceptPending can
    // loop until the queue is empty.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0
        && ::listen(fd, 8) == 0)
        return fd;
    // errno is kept across close so Listen can still test it for EADDRINUSE.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return -1;
}
} // namespace

ReopenServer::ReopenServer(const QString &socketPath, Handler handler, QObject *parent)
    : QObject(parent), m_socketPath(QFile::encodeName(socketPath)), m_handler(std::move(handler))
{}

ReopenServer::~ReopenServer()
{
    // Clients still mid-request are closed here; their notifiers are children of this object and
    // are destroyed with it.
    for (auto client = m_requests.keyBegin(); client != m_requests.keyEnd(); ++client)
        ::close(*client);
    if (m_listener < 0)
        return;
    ::close(m_listener);
    ::unlink(m_socketPath.constData());
}

bool ReopenServer::Listen()
{
    sockaddr_un address{};
    // When already listening this returns true; a path that FillAddress rejects returns false
    // without any bind attempt.
    if (m_listener >= 0 || !FillAddress(m_socketPath, address))
        return m_listener >= 0;
    m_listener = BindListener(address);
    // The start-up already found nobody answering on this socket, so the file is a leftover.
    if (m_listener < 0 && errno == EADDRINUSE) {
        ::unlink(m_socketPath.constData());
        m_listener = BindListener(address);
    }
    if (m_listener < 0)
        return false;
    auto *notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ReopenServer::AcceptPending);
    return true;
}

void ReopenServer::AcceptPending()
{
    for (;;) {
        // One activation accepts every waiting connection; accept4 failing, with EAGAIN once the
        // queue is empty, ends the loop.
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        auto *notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        m_requests.insert(client, QByteArray());
        connect(notifier, &QSocketNotifier::activated, this,
                [this, client, notifier] { ReadRequest(client, notifier); });
    }
}

void ReopenServer::ReadRequest(int client, QSocketNotifier *notifier)
{
    // Reads until recv would block, the peer closes, or more than kMaxRequestBytes have gathered;
    // the client is kept waiting only while no newline has come, the peer is still there and recv
    // stopped on EAGAIN.
    QByteArray &request = m_requests[client];
    char chunk[kMaxRequestBytes];
    ssize_t got = 0;
    while ((got = ::recv(client, chunk, sizeof(chunk), 0)) > 0
           && request.size() <= kMaxRequestBytes)
        request.append(chunk, got);
    const bool closedByPeer = got == 0;
    const bool lineDone = request.contains('\n');
    if (!lineDone && !closedByPeer && request.size() <= kMaxRequestBytes
        && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    // Disabled at once so no further activation reaches this client before deleteLater removes the
    // notifier.
    notifier->setEnabled(false);
    notifier->deleteLater();
    // A line that is too long, or a peer that left without one, gets no answer.
    if (lineDone && request.indexOf('\n') <= kMaxRequestBytes)
        Answer(client, request.left(request.indexOf('\n')));
    m_requests.remove(client);
    ::close(client);
}

void ReopenServer::Answer(int client, const QByteArray &request)
{
    // The request must split on single spaces into exactly two parts: "aevt rapp" gives "aevt" and
    // "rapp" and reaches the handler, while "aevt  rapp" yields three parts with an empty middle
    // and is answered "0".
    const QList<QByteArray> codes = request.trimmed().split(' ');
    bool handled = false;
    if (codes.size() == 2)
        handled = m_handler(QString::fromLatin1(codes[0]), QString::fromLatin1(codes[1]));
    const char *reply = handled ? "1\n" : "0\n";
    [[maybe_unused]] const ssize_t sent = ::send(client, reply, 2, MSG_NOSIGNAL);
}
