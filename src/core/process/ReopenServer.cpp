// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/ReopenServer.h"

#include "process/UnixSocketAddress.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A request is two four-character codes; anything longer is not ours.
constexpr qsizetype kMaxRequestBytes = 64;

FileDescriptor BindListener(const sockaddr_un &address)
{
    FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.IsValid())
        return {};
    if (::bind(listener.Get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(listener.Get(), 8) != 0) {
        const int savedErrno = errno;
        listener.Reset();
        errno = savedErrno;
    }
    return listener;
}
} // namespace

ReopenServer::ReopenServer(const QString &socketPath, Handler handler, QObject *parent)
    : QObject(parent), m_socketPath(QFile::encodeName(socketPath)), m_handler(std::move(handler))
{}

ReopenServer::~ReopenServer()
{
    m_clients.clear();
    if (!m_listener.IsValid())
        return;
    m_listenerNotifier.reset();
    m_listener.Reset();
    ::unlink(m_socketPath.constData());
}

bool ReopenServer::Listen()
{
    if (m_listener.IsValid())
        return true;
    const std::optional<sockaddr_un> address = UnixSocketAddress(m_socketPath.toStdString());
    if (!address)
        return false;
    m_listener = BindListener(*address);
    // Nobody answered when this process started, so the file is taken for a leftover of a copy
    // that crashed. Two starts in the same instant both get here, and the later one then takes
    // the path over from the earlier one.
    if (!m_listener.IsValid() && errno == EADDRINUSE) {
        ::unlink(m_socketPath.constData());
        m_listener = BindListener(*address);
    }
    if (!m_listener.IsValid())
        return false;
    m_listenerNotifier = std::make_unique<QSocketNotifier>(m_listener.Get(), QSocketNotifier::Read);
    connect(m_listenerNotifier.get(), &QSocketNotifier::activated, this,
            &ReopenServer::AcceptPending);
    return true;
}

void ReopenServer::AcceptPending()
{
    for (;;) {
        FileDescriptor socket(
            ::accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.IsValid())
            return;
        const int fd = socket.Get();
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, fd] { ReadRequest(fd); });
        m_clients.emplace(fd, Client{std::move(socket), std::move(notifier), QByteArray()});
    }
}

void ReopenServer::ReadRequest(int client)
{
    const auto found = m_clients.find(client);
    if (found == m_clients.end())
        return;
    QByteArray &request = found->second.request;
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
    // A line that is too long, or a peer that left without one, gets no answer.
    if (lineDone && request.indexOf('\n') <= kMaxRequestBytes)
        Answer(client, request.left(request.indexOf('\n')));
    // QSocketNotifier allows its deletion from its own activated() signal.
    m_clients.erase(found);
}

void ReopenServer::Answer(int client, const QByteArray &request)
{
    const QList<QByteArray> codes = request.trimmed().split(' ');
    bool handled = false;
    if (codes.size() == 2)
        handled = m_handler(QString::fromLatin1(codes[0]), QString::fromLatin1(codes[1]));
    const char *reply = handled ? "1\n" : "0\n";
    [[maybe_unused]] const ssize_t sent = ::send(client, reply, 2, MSG_NOSIGNAL);
}
