// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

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
    void AcceptPending();
    void ReadRequest(int client, QSocketNotifier *notifier);
    void Answer(int client, const QByteArray &request);

    QByteArray m_socketPath;
    Handler m_handler;
    int m_listener = -1;
    // What each connected client has sent so far, until its line is complete.
    QHash<int, QByteArray> m_requests;
};
