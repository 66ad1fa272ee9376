// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// A second start hands the reopen request to the running copy; a crashed copy's socket is no
// obstacle; anything else arriving on the socket is declined without harm.
#include "process/ReopenChannel.h"
#include "process/ReopenServer.h"

#include <QFile>
#include <QLocalSocket>
#include <QtTest>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestReopenChannel : public QObject
{
    Q_OBJECT

    QList<QStringList> m_requests;

    static QString SocketPath() { return QFile::decodeName(ReopenChannel::SocketPath().c_str()); }

    ReopenServer::Handler Recorder()
    {
        return [this](const QString &eventClass, const QString &eventID) {
            m_requests.append({eventClass, eventID});
            return eventClass == QLatin1String("aevt") && eventID == QLatin1String("rapp");
        };
    }

    // The hand-over blocks until the running copy answers, so it runs beside the event loop.
    static bool HandOverWhileServing()
    {
        auto handOver = std::async(std::launch::async, ReopenChannel::HandOverToRunningInstance);
        while (handOver.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return handOver.get();
    }

private Q_SLOTS:
    void init() { m_requests.clear(); }

    void socketLivesInThePrivateRuntimeFolder()
    {
        QCOMPARE(SocketPath(), qEnvironmentVariable("XDG_RUNTIME_DIR") + "/quorril.socket");
    }

    void firstStartFindsNobody()
    {
        QVERIFY(!QFile::exists(SocketPath()));
        QVERIFY(!ReopenChannel::HandOverToRunningInstance());
    }

    void secondStartHandsOverTheReopenRequest()
    {
        {
            ReopenServer server(SocketPath(), Recorder());
            QVERIFY(server.Listen());
            QVERIFY(HandOverWhileServing());
            QCOMPARE(m_requests, (QList<QStringList>{{"aevt", "rapp"}}));
            QVERIFY(HandOverWhileServing());
            QCOMPARE(m_requests.size(), 2);
        }
        QVERIFY2(!QFile::exists(SocketPath()), "a clean exit leaves no socket behind");
    }

    void socketLeftByACrashIsNoObstacle()
    {
        // A socket file nobody listens on, as a killed copy leaves behind.
        const QByteArray path = QFile::encodeName(SocketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
        QVERIFY(QFile::exists(SocketPath()));

        QVERIFY2(!ReopenChannel::HandOverToRunningInstance(),
                 "a dead socket is not a running copy");
        ReopenServer server(SocketPath(), Recorder());
        QVERIFY(server.Listen());
        QVERIFY(HandOverWhileServing());
        QCOMPARE(m_requests.size(), 1);
    }

    void otherRequestsAreDeclined_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("handlerCalls");
        QTest::newRow("another event") << QByteArray("aevt oapp\n") << QByteArray("0\n") << 1;
        QTest::newRow("one word") << QByteArray("rapp\n") << QByteArray("0\n") << 0;
        QTest::newRow("binary junk")
            << QByteArray("\x00\xff\x01 \x02\n", 6) << QByteArray("0\n") << 1;
        QTest::newRow("endless line") << QByteArray(100000, 'a') << QByteArray() << 0;
    }
    void otherRequestsAreDeclined()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(int, handlerCalls);
        ReopenServer server(SocketPath(), Recorder());
        QVERIFY(server.Listen());
        QLocalSocket client;
        client.connectToServer(SocketPath());
        QVERIFY(client.waitForConnected(2000));
        client.write(request);
        QTRY_VERIFY(client.state() == QLocalSocket::UnconnectedState || client.canReadLine());
        QCOMPARE(client.readAll(), answer);
        QCOMPARE(m_requests.size(), handlerCalls);
        QVERIFY2(m_requests.isEmpty() || m_requests.first().first() != "aevt"
                     || m_requests.first().last() != "rapp",
                 "only the reopen request is taken");
    }
};

QTEST_GUILESS_MAIN(TestReopenChannel)
#include "tst_reopen_channel.moc"
