// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/ReopenServer.h"

#include "process/DescriptorReserve.h"
#include "process/PeerCredentials.h"
#include "process/UnixSocketAddress.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// After running out of descriptors (or memory), the listener rests this long before it accepts
// again; the pending starts wait in the queue meanwhile, within their own time limit.
constexpr int kPauseAfterFailureMs = 250;

FileDescriptor BindListener(const UnixSocketAddress &address)
{
    FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.IsValid())
        return {};
    if (::bind(listener.Get(), address.Get(), address.Size()) != 0
        || ::listen(listener.Get(), ReopenServer::kMaxClients) != 0) {
        const int savedErrno = errno;
        listener.Reset();
        errno = savedErrno;
    }
    return listener;
}

// When the process has no descriptor left, the reserve is given up for a moment to take one
// waiting start off the queue and close it: that start learns at once that it cannot be served.
void RefuseOneWaiting(int listener)
{
    DescriptorReserve::Release();
    const FileDescriptor refused(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    DescriptorReserve::Keep();
}
} // namespace

ReopenServer::ReopenServer(const QString &socketPath, Handler handler, QObject *parent)
    : QObject(parent), m_socketPath(QFile::encodeName(socketPath)), m_handler(std::move(handler))
{
    m_resume.setSingleShot(true);
    m_resume.setInterval(kPauseAfterFailureMs);
    connect(&m_resume, &QTimer::timeout, this, &ReopenServer::ResumeAccepting);
    m_sweep.setInterval(kClientTimeoutMs / 4);
    connect(&m_sweep, &QTimer::timeout, this, &ReopenServer::DropLateClients);
}

ReopenServer::~ReopenServer()
{
    m_clients.clear();
    if (!m_listener.IsValid())
        return;
    m_listenerNotifier.reset();
    m_listener.Reset();
    struct stat now
    {
    };
    if (::stat(m_socketPath.constData(), &now) == 0 && now.st_dev == m_boundDevice
        && now.st_ino == m_boundInode)
        ::unlink(m_socketPath.constData());
}

bool ReopenServer::Listen()
{
    if (m_listener.IsValid())
        return true;
    const UnixSocketAddress address(m_socketPath.toStdString());
    if (!address.IsValid()) {
        m_problem = QStringLiteral("no socket address for ") + QFile::decodeName(m_socketPath);
        return false;
    }
    // Only the holder of the instance lock gets here, so a file in the way is a leftover.
    ::unlink(m_socketPath.constData());
    m_listener = BindListener(address);
    struct stat bound
    {
    };
    if (!m_listener.IsValid() || ::stat(m_socketPath.constData(), &bound) != 0) {
        m_problem = QFile::decodeName(m_socketPath) + QStringLiteral(": ")
                    + QString::fromLocal8Bit(std::strerror(errno));
        m_listener.Reset();
        return false;
    }
    m_boundDevice = bound.st_dev;
    m_boundInode = bound.st_ino;
    m_listenerNotifier = std::make_unique<QSocketNotifier>(m_listener.Get(), QSocketNotifier::Read);
    connect(m_listenerNotifier.get(), &QSocketNotifier::activated, this,
            &ReopenServer::AcceptPending);
    return true;
}

void ReopenServer::AcceptPending()
{
    while (static_cast<int>(m_clients.size()) < kMaxClients) {
        FileDescriptor socket(
            ::accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.IsValid()) {
            if (errno == EMFILE || errno == ENFILE) {
                RefuseOneWaiting(m_listener.Get());
                PauseAccepting();
            } else if (errno == ENOBUFS || errno == ENOMEM) {
                PauseAccepting();
            }
            return;
        }
        if (!PeerIsThisUser(socket.Get()))
            continue;
        const int fd = socket.Get();
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, fd] { ReadRequest(fd); });
        m_clients.emplace(fd, Client{std::move(socket), std::move(notifier),
                                     QDeadlineTimer(kClientTimeoutMs), QByteArray()});
        m_sweep.start();
    }
    // Enough starts are being served; the others wait in the queue until one is done.
    m_listenerNotifier->setEnabled(false);
}

void ReopenServer::PauseAccepting()
{
    m_listenerNotifier->setEnabled(false);
    m_resume.start();
}

void ReopenServer::ResumeAccepting()
{
    if (m_listenerNotifier && !m_resume.isActive()
        && static_cast<int>(m_clients.size()) < kMaxClients)
        m_listenerNotifier->setEnabled(true);
}

// A start that connects and never finishes its line is let go.
void ReopenServer::DropLateClients()
{
    std::erase_if(m_clients, [](const auto &entry) { return entry.second.deadline.hasExpired(); });
    if (m_clients.empty())
        m_sweep.stop();
    ResumeAccepting();
}

void ReopenServer::ReadRequest(int client)
{
    const auto found = m_clients.find(client);
    if (found == m_clients.end())
        return;
    QByteArray &request = found->second.request;
    char chunk[256];
    ssize_t got = 0;
    while (request.size() <= kMaxReopenRequestBytes
           && (got = ::recv(client, chunk, sizeof(chunk), 0)) > 0)
        request.append(chunk, got);
    const qsizetype lineEnd = request.indexOf('\n');
    const bool tooLong = (lineEnd < 0 ? request.size() : lineEnd) > kMaxReopenRequestBytes;
    if (lineEnd < 0 && !tooLong && got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    // A line that is too long, or a peer that left without one, gets no answer.
    if (lineEnd >= 0 && !tooLong)
        Answer(client, QByteArrayView(request).first(lineEnd));
    // QSocketNotifier allows its deletion from its own activated() signal.
    m_clients.erase(found);
    ResumeAccepting();
}

void ReopenServer::Answer(int client, QByteArrayView line)
{
    const std::optional<ReopenRequest> request = ParseReopenRequest(line);
    const bool handled = request.has_value() && m_handler(*request);
    const char *reply = handled ? "1\n" : "0\n";
    [[maybe_unused]] const ssize_t sent = ::send(client, reply, 2, MSG_NOSIGNAL);
}
