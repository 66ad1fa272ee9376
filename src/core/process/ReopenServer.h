// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

// The running copy's end of the reopen channel: accepts "<class> <id>" requests from later starts
// and answers "1" when the handler took the event, "0" when it declined it.
// A plain Unix socket with a QSocketNotifier: QtNetwork's local sockets would cost every start
// the loading of QtNetwork and its libraries for one tiny message.
class ReopenServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool(const QString &eventClass, const QString &eventID)>;

    ReopenServer(const QString &socketPath, Handler handler, QObject *parent = nullptr);
    ~ReopenServer() override;

    // Starts listening; clears a socket left behind by a crashed copy. False when it cannot.
    bool Listen();

private:
    // A connected later start, until its line is complete. The notifier goes before the
    // descriptor it watches.
    struct Client
    {
        FileDescriptor socket;
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray request;
    };

    void AcceptPending();
    void ReadRequest(int client);
    void Answer(int client, const QByteArray &request);

    QByteArray m_socketPath;
    Handler m_handler;
    FileDescriptor m_listener;
    std::unique_ptr<QSocketNotifier> m_listenerNotifier;
    std::map<int, Client> m_clients;
};
