// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"
#include "process/ReopenProtocol.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <sys/types.h>

class QSocketNotifier;

// The running copy's end of the reopen channel: accepts requests from later starts of the same
// user and answers "1" when the handler took the event, "0" when it declined it. Only the
// holder of the instance lock listens, so it may clear a socket that a crashed copy left behind.
// A plain Unix socket with a QSocketNotifier: QtNetwork's local sockets would cost every start
// the loading of QtNetwork and its libraries for one tiny message.
// Misbehaving clients cannot wear the program down: a client has a second to send its line, only
// a few are served at once, and when descriptors run out the listener pauses instead of spinning.
class ReopenServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool(const ReopenRequest &request)>;

    ReopenServer(const QString &socketPath, Handler handler, QObject *parent = nullptr);
    // Removes the socket, unless it is no longer the one this server bound.
    ~ReopenServer() override;

    // Starts listening. False, with the reason in Problem(), when it cannot.
    bool Listen();
    QString Problem() const { return m_problem; }

    // How many clients are served at once, and for how long each may take to send its line.
    static constexpr int kMaxClients = 8;
    static constexpr int kClientTimeoutMs = 1000;

private:
    // A connected later start, until its line is complete. The notifier goes before the
    // descriptor it watches.
    struct Client
    {
        FileDescriptor socket;
        std::unique_ptr<QSocketNotifier> notifier;
        QDeadlineTimer deadline;
        QByteArray request;
    };

    void AcceptPending();
    void PauseAccepting();
    void ResumeAccepting();
    void DropLateClients();
    void ReadRequest(int client);
    void Answer(int client, QByteArrayView line);

    QByteArray m_socketPath;
    Handler m_handler;
    QString m_problem;
    FileDescriptor m_listener;
    std::unique_ptr<QSocketNotifier> m_listenerNotifier;
    QTimer m_resume;
    QTimer m_sweep;
    // The socket file as bound: removed at the end only while it is still this one.
    dev_t m_boundDevice = 0;
    ino_t m_boundInode = 0;
    std::map<int, Client> m_clients;
};
