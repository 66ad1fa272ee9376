// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// A second start hands the reopen request, with the launcher's token, to the running copy of the
// same user; a crashed copy's socket is no obstacle; whatever else arrives on the socket is
// declined, timed out or refused without harm, and nobody else can pose as the running copy.
#include "process/InstanceLock.h"
#include "process/ReopenChannel.h"
#include "process/ReopenServer.h"
#include "process/RuntimeFolder.h"
#include "process/UnixSocketAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using ReopenChannel::Clock;
using ReopenChannel::HandOver;
constexpr uid_t kNobody = 65534;

std::string RuntimeFolder()
{
    std::string problem;
    return PrivateRuntimeFolder(problem).value_or(std::string());
}

QString SocketPath()
{
    return QFile::decodeName(ReopenChannel::SocketPath(RuntimeFolder()).c_str());
}

// The hand-over waits for the running copy's answer, so it runs beside the event loop.
HandOver HandOverWhileServing(const std::string &token = {},
                              Clock::time_point deadline = Clock::now() + std::chrono::seconds(5))
{
    auto handOver = std::async(std::launch::async, [&token, deadline] {
        return ReopenChannel::HandOverToRunningInstance(ReopenChannel::SocketPath(RuntimeFolder()),
                                                        token, deadline);
    });
    while (handOver.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return handOver.get();
}

// A raw client that connects and then does nothing, as a misbehaving program would.
int IdleClient(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));
    ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    return fd;
}

bool BecomeNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}
} // namespace

Q_DECLARE_METATYPE(HandOver)

class TestReopenChannel : public QObject
{
    Q_OBJECT

    QList<ReopenRequest> m_requests;

    ReopenServer::Handler Recorder()
    {
        return [this](const ReopenRequest &request) {
            m_requests.append(request);
            return true;
        };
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
        QCOMPARE(HandOverWhileServing(), HandOver::Unreachable);
    }

    void secondStartHandsOverTheRequestAndItsToken()
    {
        {
            ReopenServer server(SocketPath(), Recorder());
            QVERIFY(server.Listen());
            QCOMPARE(HandOverWhileServing("launcher-7_TIME4242"), HandOver::Answered);
            QCOMPARE(m_requests.size(), 1);
            QCOMPARE(m_requests.first().activationToken, QStringLiteral("launcher-7_TIME4242"));
            // Without a token, and a token that is no single word, the event comes alone.
            QCOMPARE(HandOverWhileServing(), HandOver::Answered);
            QCOMPARE(HandOverWhileServing("two words"), HandOver::Answered);
            QCOMPARE(m_requests.size(), 3);
            QCOMPARE(m_requests[1].activationToken, QString());
            QCOMPARE(m_requests[2].activationToken, QString());
        }
        QVERIFY2(!QFile::exists(SocketPath()), "a clean exit leaves no socket behind");
    }

    // A running copy that is quitting reads the request and closes without an answer: the start
    // must not take that for a hand-over, or it ends with no window at all. It goes on to take
    // the lock once the copy has gone.
    void runningCopyLeavingWithoutAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<HandOver>("outcome");
        QTest::newRow("reads the request and closes") << QByteArray() << HandOver::NoAnswer;
        QTest::newRow("takes the request") << QByteArray("1\n") << HandOver::Answered;
        QTest::newRow("declines the request") << QByteArray("0\n") << HandOver::Answered;
    }
    void runningCopyLeavingWithoutAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(HandOver, outcome);
        const QByteArray path = QFile::encodeName(SocketPath());
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        QCOMPARE(::listen(listener, 4), 0);
        auto standIn = std::async(std::launch::async, [listener, answer] {
            const int client = ::accept(listener, nullptr, nullptr);
            char request[512];
            const ssize_t got = ::recv(client, request, sizeof(request), 0);
            if (!answer.isEmpty())
                ::send(client, answer.constData(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
            return got > 0 && request[got - 1] == '\n';
        });
        const HandOver got = ReopenChannel::HandOverToRunningInstance(
            path.toStdString(), {}, Clock::now() + std::chrono::seconds(5));
        QVERIFY2(standIn.get(), "the stand-in got no request");
        ::close(listener);
        ::unlink(path.constData());
        QCOMPARE(got, outcome);
    }

    void socketLeftByACrashIsNoObstacle()
    {
        // A socket file nobody listens on, as a killed copy leaves behind.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(SocketPath()).constData(),
                 sizeof(address.sun_path));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
        QVERIFY(QFile::exists(SocketPath()));

        QCOMPARE(HandOverWhileServing(), HandOver::Unreachable);
        ReopenServer server(SocketPath(), Recorder());
        QVERIFY(server.Listen());
        QCOMPARE(HandOverWhileServing(), HandOver::Answered);
        QCOMPARE(m_requests.size(), 1);
    }

    // A runtime folder deeper than a socket address can name still serves, and its socket goes
    // with the server.
    void longSocketPathIsServed()
    {
        const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + QString(60, u'a')
                               + u'/' + QString(60, u'b');
        QVERIFY(QDir().mkpath(folder));
        const QString path = QFile::decodeName(ReopenChannel::SocketPath(QFile::encodeName(folder).toStdString()).c_str());
        QVERIFY(QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path)));
        {
            ReopenServer server(path, Recorder());
            QVERIFY2(server.Listen(), qPrintable(server.Problem()));
            QVERIFY(QFileInfo(path).exists());
            const HandOver outcome = [&] {
                auto handOver = std::async(std::launch::async, [&path] {
                    return ReopenChannel::HandOverToRunningInstance(
                        QFile::encodeName(path).toStdString(), "launcher-7",
                        Clock::now() + std::chrono::seconds(5));
                });
                while (handOver.wait_for(std::chrono::milliseconds(5))
                       != std::future_status::ready)
                    QCoreApplication::processEvents();
                return handOver.get();
            }();
            QCOMPARE(outcome, HandOver::Answered);
            QCOMPARE(m_requests.size(), 1);
            QCOMPARE(m_requests.first().activationToken, QStringLiteral("launcher-7"));
        }
        QVERIFY2(!QFileInfo::exists(path), "a clean exit leaves no socket behind");
    }

    void socketOfALaterServerIsNotRemoved()
    {
        auto first = std::make_unique<ReopenServer>(SocketPath(), Recorder());
        QVERIFY(first->Listen());
        // Whoever holds the lock next may have replaced the file; the first must not remove it.
        QVERIFY(QFile::remove(SocketPath()));
        ReopenServer second(SocketPath(), Recorder());
        QVERIFY(second.Listen());
        first.reset();
        QVERIFY(QFile::exists(SocketPath()));
        QCOMPARE(HandOverWhileServing(), HandOver::Answered);
    }

    void otherRequestsAreDeclined_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("another word") << QByteArray("open\n") << QByteArray("0\n");
        QTest::newRow("an older copy's event codes")
            << QByteArray("aevt rapp\n") << QByteArray("0\n");
        QTest::newRow("three words") << QByteArray("reopen a b\n") << QByteArray("0\n");
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01 \x02\n", 6) << QByteArray("0\n");
        QTest::newRow("endless line") << QByteArray(100000, 'a') << QByteArray();
    }
    void otherRequestsAreDeclined()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        ReopenServer server(SocketPath(), Recorder());
        QVERIFY(server.Listen());
        QLocalSocket client;
        client.connectToServer(SocketPath());
        QVERIFY(client.waitForConnected(2000));
        client.write(request);
        QTRY_VERIFY(client.state() == QLocalSocket::UnconnectedState || client.canReadLine());
        QCOMPARE(client.readAll(), answer);
        QVERIFY2(m_requests.isEmpty(), "only a reopen request reaches the window");
    }

    // Clients that connect and never send a line are let go after a second, and only a few are
    // held at a time: a later start still gets its window.
    void idleClientsCannotWearTheServerDown()
    {
        ReopenServer server(SocketPath(), Recorder());
        QVERIFY(server.Listen());
        QList<int> idle;
        for (int i = 0; i < 3 * ReopenServer::kMaxClients; ++i)
            idle.append(IdleClient(SocketPath()));
        // As a start does: retry while the queue is full, all within one budget.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        HandOver outcome = HandOver::Unreachable;
        while (outcome == HandOver::Unreachable && Clock::now() < deadline) {
            outcome = HandOverWhileServing({}, deadline);
            QTest::qWait(20);
        }
        for (int fd : std::as_const(idle))
            ::close(fd);
        QCOMPARE(outcome, HandOver::Answered);
        QCOMPARE(m_requests.size(), 1);
    }

    void runtimeFolderMustBePrivate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("symlink");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("usable");
        QTest::newRow("ours, 0700") << 0700 << false << false << true;
        QTest::newRow("open to the group") << 0750 << false << false << false;
        QTest::newRow("open to everyone") << 0777 << false << false << false;
        QTest::newRow("a link to a private folder") << 0700 << true << false << false;
        QTest::newRow("another user's") << 0700 << false << true << false;
    }
    void runtimeFolderMustBePrivate()
    {
        QFETCH(int, mode);
        QFETCH(bool, symlink);
        QFETCH(bool, otherOwner);
        QFETCH(bool, usable);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("only root can make a folder that belongs to another user");
        QTemporaryDir root;
        const QString real = root.path() + QStringLiteral("/real");
        QVERIFY(QDir().mkpath(real));
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), mode), 0);
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(real).constData(), kNobody, kNobody), 0);
        QString folder = real;
        if (symlink) {
            folder = root.path() + QStringLiteral("/link");
            QVERIFY(QFile::link(real, folder));
        }
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        std::string problem;
        const std::optional<std::string> found = PrivateRuntimeFolder(problem);
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(found.has_value(), usable);
        QCOMPARE(problem.empty(), usable);
    }

    // Without XDG_RUNTIME_DIR the folder is one of our own, made closed to others; one prepared
    // by another user is refused rather than trusted.
    void fallbackFolderIsMadePrivate()
    {
        QTemporaryDir temporary;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        std::string problem;
        const std::optional<std::string> made = PrivateRuntimeFolder(problem);
        const QString expected =
            temporary.path() + QStringLiteral("/quorril-") + QString::number(::getuid());
        QVERIFY(made.has_value());
        QCOMPARE(QFile::decodeName(made->c_str()), expected);
        QCOMPARE(QFileInfo(expected).permissions() & 0x0077, QFileDevice::Permissions());

        if (::geteuid() == 0) {
            QCOMPARE(::chown(made->c_str(), kNobody, kNobody), 0);
            QVERIFY(!PrivateRuntimeFolder(problem).has_value());
            QVERIFY(problem.find("another user") != std::string::npos);
        }
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qunsetenv("TMPDIR");
    }

    // A listener of another user at our socket's path gets no request: the hand-over checks who
    // is at the other end. And the server serves nobody but its own user.
    // The same over a path too long for a socket address.
    void channelTalksOnlyToItsOwnUser_data()
    {
        QTest::addColumn<QString>("folders");
        QTest::newRow("short path") << QString();
        QTest::newRow("path too long for a socket address")
            << QString(60, u'a') + u'/' + QString(60, u'b');
    }
    void channelTalksOnlyToItsOwnUser()
    {
        QFETCH(QString, folders);
        if (::geteuid() != 0)
            QSKIP("needs root to run a process as another user");
        QTemporaryDir shared;
        QString folder = shared.path();
        if (!folders.isEmpty()) {
            folder += u'/' + folders;
            QVERIFY(QDir().mkpath(folder));
            for (QString open = folder; open != shared.path(); open = QFileInfo(open).path())
                QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/quorril.socket"));
        QCOMPARE(path.size() >= qsizetype(sizeof(sockaddr_un::sun_path)), !folders.isEmpty());

        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t impostor = ::fork();
        QVERIFY(impostor >= 0);
        if (impostor == 0) {
            ::alarm(20);
            if (!BecomeNobody())
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const UnixSocketAddress address(path.toStdString());
            if (::bind(fd, address.Get(), address.Size()) != 0 || ::listen(fd, 4) != 0)
                ::_exit(4);
            if (::write(ready[1], "r", 1) != 1)
                ::_exit(5);
            for (;;) {
                const int client = ::accept(fd, nullptr, nullptr);
                ::send(client, "1\n", 2, MSG_NOSIGNAL);
            }
        }
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), 1);
        const HandOver outcome = ReopenChannel::HandOverToRunningInstance(
            path.toStdString(), {}, Clock::now() + std::chrono::seconds(2));
        ::kill(impostor, SIGKILL);
        ::waitpid(impostor, nullptr, 0);
        QCOMPARE(outcome, HandOver::Unreachable);

        // The other way round: our server, reachable by anyone, takes no request from nobody.
        ReopenServer server(QFile::decodeName(path), Recorder());
        QVERIFY(server.Listen());
        QCOMPARE(::chmod(path.constData(), 0777), 0);
        const pid_t stranger = ::fork();
        if (stranger == 0) {
            ::alarm(20);
            if (!BecomeNobody())
                ::_exit(3);
            const HandOver got = ReopenChannel::HandOverToRunningInstance(
                path.toStdString(), {}, Clock::now() + std::chrono::seconds(2));
            ::_exit(got == HandOver::Answered ? 1 : 0);
        }
        int status = -1;
        while (::waitpid(stranger, &status, WNOHANG) == 0)
            QTest::qWait(10);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(m_requests.isEmpty());
    }

    void oneHolderOfTheInstanceLock()
    {
        const std::string folder = RuntimeFolder();
        InstanceLock first = TryLockInstance(folder);
        QVERIFY(first.held.IsValid());
        // Another process finds it held (flock locks belong to the open file, so a second open
        // in this process competes like another process would).
        InstanceLock second = TryLockInstance(folder);
        QVERIFY(!second.held.IsValid());
        QVERIFY(second.heldByAnother);
        first.held.Reset();
        InstanceLock third = TryLockInstance(folder);
        QVERIFY(third.held.IsValid());
    }
};

QTEST_GUILESS_MAIN(TestReopenChannel)
#include "tst_reopen_channel.moc"
