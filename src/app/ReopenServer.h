// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// The running copy's end of the reopen channel: accepts "<class> <id>" requests from later starts
// and answers "1" when the handler took the event, "0" when it declined it.
class ReopenServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool(const QString &eventClass, const QString &eventID)>;

    ReopenServer(QString socketPath, Handler handler, QObject *parent = nullptr);
    ~ReopenServer() override;

    // Starts listening; clears a socket left behind by a crashed copy. False when it cannot.
    bool Listen();

private:
    void AcceptPending();
    void ServeRequest(QLocalSocket *client);

    QString m_socketPath;
    Handler m_handler;
    QLocalServer *m_server;
};
