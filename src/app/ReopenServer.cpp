// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReopenServer.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {
// A request is two four-character codes; anything longer is not ours.
constexpr qint64 kMaxRequestBytes = 64;
} // namespace

ReopenServer::ReopenServer(QString socketPath, Handler handler, QObject *parent)
    : QObject(parent), m_socketPath(std::move(socketPath)), m_handler(std::move(handler)),
      m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &ReopenServer::AcceptPending);
}

ReopenServer::~ReopenServer()
{
    m_server->close();
}

bool ReopenServer::Listen()
{
    if (m_server->listen(m_socketPath))
        return true;
    // The start-up already found nobody answering on this socket, so it is a leftover.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_socketPath);
        return m_server->listen(m_socketPath);
    }
    return false;
}

void ReopenServer::AcceptPending()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { ServeRequest(client); });
        if (client->bytesAvailable() > 0)
            ServeRequest(client);
    }
}

void ReopenServer::ServeRequest(QLocalSocket *client)
{
    if (!client->canReadLine()) {
        if (client->bytesAvailable() > kMaxRequestBytes)
            client->abort();
        return;
    }
    const QByteArray line = client->readLine(kMaxRequestBytes).trimmed();
    const QList<QByteArray> codes = line.split(' ');
    bool handled = false;
    if (codes.size() == 2)
        handled = m_handler(QString::fromLatin1(codes[0]), QString::fromLatin1(codes[1]));
    client->write(handled ? "1\n" : "0\n");
    client->flush();
    client->disconnectFromServer();
}
