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
#include <QScopeGuard>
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

// Returns the private runtime folder that PrivateRuntimeFolder picks for this session, or an empty
// string when it finds none; the text explaining why is dropped here.
std::string RuntimeFolder()
{
    std::string problem;
    return PrivateRuntimeFolder(problem).value_or(std::string());
}

// The same socket path the server and the hand-over use, turned into a QString with the file-name
// encoding so QFile and QLocalSocket can work with it.
QString SocketPath()
{
    return QFile::decodeName(ReopenChannel::SocketPath(RuntimeFolder()).c_str());
}

// The hand-over waits for the running copy's answer, so it runs beside the event loop.
HandOver HandOverWhileServing(const std::string &token = {},
                              Clock::time_point deadline = Clock::now() + std::chrono::seconds(5))
{
    // The token is captured by reference, which holds only because handOver.get() below waits for
    // the task before this function returns. The default deadline is evaluated at each call, so it
    // is five seconds from that call.
    auto handOver = std::async(std::launch::async, [&token, deadline] {
        return ReopenChannel::HandOverToRunningInstance(ReopenChannel::SocketPath(RuntimeFolder()),
                                                        token, deadline);
    });
    // Polls every 5 ms and runs pending events in between: a ReopenServer made in the calling test
    // lives on this thread, and it could not accept or answer while this thread sat blocked in
    // get().
    while (handOver.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return handOver.get();
}

// A raw client that connects and then does nothing, as a misbehaving program would.
int IdleClient(const QString &path)
{
    // SOCK_NONBLOCK makes the connect return at once instead of waiting for room when the server's
    // listen queue is full.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // qstrncpy copies at most sizeof(sun_path) bytes and always ends the copy with a nul.
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));
    // Once the server's queue is full a connect is refused at once (EAGAIN): such a client never
    // reaches the server, which is part of what the test puts it through.
    static_cast<void>(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)));
    // The caller owns the descriptor and must close it; idleClientsCannotWearTheServerDown keeps
    // all of them open until its hand-over has ended.
    return fd;
}

// The order matters: the supplementary groups and the group id can only be dropped while the
// process is still root, so setuid comes last. Evaluation stops at the first failure, and the
// callers then end the child with _exit.
bool BecomeNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}
} // namespace

// Registers HandOver with Qt's meta-type system so it can be a column of QTest data tables, as in
// runningCopyLeavingWithoutAnswer_data.
Q_DECLARE_METATYPE(HandOver)

class TestReopenChannel : public QObject
{
    Q_OBJECT

    QList<ReopenRequest> m_requests;

    // The handler given to every ReopenServer here: it records each request it is given in
    // m_requests and returns true, so tests can count what actually reached it.
    ReopenServer::Handler Recorder()
    {
        return [this](const ReopenRequest &request) {
            m_requests.append(request);
            return true;
        };
    }

private Q_SLOTS:
    // Runs before each test function and each data row, so every count of requests starts from
    // zero.
    void init() { m_requests.clear(); }

    void socketLivesInThePrivateRuntimeFolder()
    {
        // The socket is named quorril.socket directly inside the session's runtime folder.
        QCOMPARE(SocketPath(), qEnvironmentVariable("XDG_RUNTIME_DIR") + "/quorril.socket");
    }

    void firstStartFindsNobody()
    {
        // Precondition: no socket file is left at the path, so with nothing there the hand-over
        // must report Unreachable.
        QVERIFY(!QFile::exists(SocketPath()));
        QCOMPARE(HandOverWhileServing(), HandOver::Unreachable);
    }

    void secondStartHandsOverTheRequestAndItsToken()
    {
        {
            // The server lives only inside this block, so its destructor runs before the check
            // below that the socket file has gone.
            ReopenServer server(SocketPath(), Recorder());
            QVERIFY(server.Listen());
            QCOMPARE(HandOverWhileServing("launcher-7_TIME4242"), HandOver::Answered);
            QCOMPARE(m_requests.size(), 1);
            QCOMPARE(m_requests.first().activationToken, QStringLiteral("launcher-7_TIME4242"));
            // Without a token, and a token that is no single word, the event comes alone.
            QCOMPARE(HandOverWhileServing(), HandOver::Answered);
            // A token containing a space is not passed on; the request is still answered, and the
            // recorded token is empty.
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
        // A decline ("0\n") is still an answer: only a closed connection with no reply yields
        // NoAnswer.
        QTest::newRow("declines the request") << QByteArray("0\n") << HandOver::Answered;
    }
    // A raw listener stands in for ReopenServer so that the exact bytes of the reply, or their
    // absence, are under the test's control.
    void runningCopyLeavingWithoutAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(HandOver, outcome);
        const QByteArray path = QFile::encodeName(SocketPath());
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        // bind fails when any file already stands at the path, so this relies on earlier tests
        // leaving no socket there.
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        QCOMPARE(::listen(listener, 4), 0);
        auto standIn = std::async(std::launch::async, [listener, answer] {
            const int client = ::accept(listener, nullptr, nullptr);
            char request[512];
            const ssize_t got = ::recv(client, request, sizeof(request), 0);
            // MSG_NOSIGNAL turns a write to a connection the client already closed into an error
            // instead of a SIGPIPE that would kill the test.
            if (!answer.isEmpty())
                ::send(client, answer.constData(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
            // The got > 0 check guards the index: on error or end of stream there is no last byte
            // to look at.
            return got > 0 && request[got - 1] == '\n';
        });
        // Called directly on the test thread, since no Qt server here needs the event loop to
        // answer.
        const HandOver got = ReopenChannel::HandOverToRunningInstance(
            path.toStdString(), {}, Clock::now() + std::chrono::seconds(5));
        QVERIFY2(standIn.get(), "the stand-in got no request");
        ::close(listener);
        ::unlink(path.constData());
        QCOMPARE(got, outcome);
    }

    // bind followed by close leaves a socket file that no process listens on, so a connect to it
    // is refused.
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

        // A refused connect to a stale socket counts as Unreachable, not as a running copy.
        QCOMPARE(HandOverWhileServing(), HandOver::Unreachable);
        ReopenServer server(SocketPath(), Recorder());
        // Listen must succeed although a stale socket file already stands at its path.
        QVERIFY(server.Listen());
        QCOMPARE(HandOverWhileServing(), HandOver::Answered);
        QCOMPARE(m_requests.size(), 1);
    }

    // A runtime folder deeper than a socket address can name still serves, and its socket goes
    // with the server.
    void longSocketPathIsServed()
    {
        // Two nested folders of 60 characters each under the runtime folder, deep enough that the
        // socket path cannot fit in sockaddr_un.
        const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + QString(60, u'a')
                               + u'/' + QString(60, u'b');
        QVERIFY(QDir().mkpath(folder));
        const QString path = QFile::decodeName(
            ReopenChannel::SocketPath(QFile::encodeName(folder).toStdString()).c_str());
        // Checks that the path really is too long: with at least sizeof(sun_path) bytes there is
        // no room left for the terminating nul.
        QVERIFY(QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path)));
        {
            ReopenServer server(path, Recorder());
            // On failure the server's own explanation is shown in the test output.
            QVERIFY2(server.Listen(), qPrintable(server.Problem()));
            QVERIFY(QFileInfo(path).exists());
            // The same loop as HandOverWhileServing, but for this long path and token, polling
            // events so the server on this thread can answer.
            const HandOver outcome = [&] {
                auto handOver = std::async(std::launch::async, [&path] {
                    return ReopenChannel::HandOverToRunningInstance(
                        QFile::encodeName(path).toStdString(), "launcher-7",
                        Clock::now() + std::chrono::seconds(5));
                });
                while (handOver.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
                    QCoreApplication::processEvents();
                return handOver.get();
            }();
            QCOMPARE(outcome, HandOver::Answered);
            QCOMPARE(m_requests.size(), 1);
            QCOMPARE(m_requests.first().activationToken, QStringLiteral("launcher-7"));
        }
        // The long-path socket is removed on destruction just like a short one.
        QVERIFY2(!QFileInfo::exists(path), "a clean exit leaves no socket behind");
    }

    // The first server's socket file is removed and a second server listens at the same path;
    // destroying the first must leave the second's file, so a server's cleanup has to tell its own
    // socket file from a later one.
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
        // Each row is a line that is not a reopen request; every complete line gets the answer
        // "0\n" and none reaches the handler.
        QTest::newRow("another word") << QByteArray("open\n") << QByteArray("0\n");
        QTest::newRow("an older copy's event codes")
            << QByteArray("aevt rapp\n") << QByteArray("0\n");
        QTest::newRow("three words") << QByteArray("reopen a b\n") << QByteArray("0\n");
        // The length 6 is given explicitly because the data begins with a nul byte, at which the
        // literal would otherwise be cut.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01 \x02\n", 6) << QByteArray("0\n");
        // 100000 bytes with no newline: the server answers nothing and is expected to drop the
        // connection.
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
        // Waits, within QTRY's default timeout, until the server has either sent a full line or
        // closed the connection.
        QTRY_VERIFY(client.state() == QLocalSocket::UnconnectedState || client.canReadLine());
        // readAll compares the exact bytes, so an extra or missing newline fails the row.
        QCOMPARE(client.readAll(), answer);
        QVERIFY2(m_requests.isEmpty(), "only a reopen request reaches the window");
    }

    // Clients that connect and never send a line are let go after a second, and only a few are
    // held at a time: a later start still gets its window.
    void idleClientsCannotWearTheServerDown()
    {
        // Three times as many idle clients as the server holds at once, so some are held, some
        // wait in the queue and some are refused outright.
        ReopenServer server(SocketPath(), Recorder());
        QVERIFY(server.Listen());
        QList<int> idle;
        for (int i = 0; i < 3 * ReopenServer::kMaxClients; ++i)
            idle.append(IdleClient(SocketPath()));
        // As a start does: retry while the queue is full, all within one budget.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        // Starts as Unreachable so the loop runs at least once; it ends on the first other outcome
        // or when the shared deadline passes.
        HandOver outcome = HandOver::Unreachable;
        while (outcome == HandOver::Unreachable && Clock::now() < deadline) {
            outcome = HandOverWhileServing({}, deadline);
            // Runs the event loop between tries, giving the server time to let idle clients go
            // after their second.
            QTest::qWait(20);
        }
        for (int fd : std::as_const(idle))
            ::close(fd);
        // Idle clients send nothing, so exactly one request, the hand-over's own, reaches the
        // handler.
        QCOMPARE(outcome, HandOver::Answered);
        QCOMPARE(m_requests.size(), 1);
    }

    void runtimeFolderMustBePrivate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("symlink");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("usable");
        // Only a real folder of ours with mode 0700 is usable; group or other access, a symbolic
        // link, or another owner each make it unusable.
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
        // chown to another user needs root, so that row is skipped otherwise.
        if (otherOwner && ::geteuid() != 0)
            QSKIP("only root can make a folder that belongs to another user");
        QTemporaryDir root;
        const QString real = root.path() + QStringLiteral("/real");
        QVERIFY(QDir().mkpath(real));
        // chmod sets the exact mode, independent of the umask that mkpath was subject to.
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), mode), 0);
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(real).constData(), kNobody, kNobody), 0);
        QString folder = real;
        if (symlink) {
            folder = root.path() + QStringLiteral("/link");
            // The link points at a folder that is private itself, so refusing it shows the check
            // does not follow the link.
            QVERIFY(QFile::link(real, folder));
        }
        // XDG_RUNTIME_DIR is changed only around the one call and restored before any QCOMPARE can
        // return early, so later tests still see the session's folder.
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        std::string problem;
        const std::optional<std::string> found = PrivateRuntimeFolder(problem);
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(found.has_value(), usable);
        // A problem is described exactly when the folder is refused.
        QCOMPARE(problem.empty(), usable);
    }

    // Without XDG_RUNTIME_DIR, the session's folder under /run/user comes first when it is
    // private; otherwise a folder of our own in the temporary folder, made closed to others. One
    // that another user prepared (or anything else at its name) is passed over for the next
    // name, and every start of this user picks the same one.
    void runtimeFolderWithoutSession_data()
    {
        QTest::addColumn<QString>("userRun");
        QTest::addColumn<QString>("squat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the session's folder under /run/user") << "private"
                                                              << "none"
                                                              << "userRun";
        QTest::newRow("no folder under /run/user: one of our own") << "none"
                                                                   << "none"
                                                                   << "first";
        QTest::newRow("the folder under /run/user open to others: one of our own") << "open"
                                                                                   << "none"
                                                                                   << "first";
        QTest::newRow("our own folder taken by another user") << "none"
                                                              << "other user"
                                                              << "second";
        QTest::newRow("our own folder's name a link") << "none"
                                                      << "link"
                                                      << "second";
        QTest::newRow("our own folder's name a file") << "none"
                                                      << "file"
                                                      << "second";
        QTest::newRow("our own folder open to others") << "none"
                                                       << "open"
                                                       << "second";
    }
    void runtimeFolderWithoutSession()
    {
        QFETCH(QString, userRun);
        QFETCH(QString, squat);
        QFETCH(QString, expected);
        if (squat == QLatin1String("other user") && ::geteuid() != 0)
            QSKIP("only root can make a folder that belongs to another user");
        QTemporaryDir root;
        const QString userRunFolder = root.filePath(QStringLiteral("run-user"));
        const QString temporary = root.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temporary));
        QCOMPARE(::chmod(QFile::encodeName(temporary).constData(), 01777), 0);
        if (userRun != QLatin1String("none")) {
            QVERIFY(QDir().mkpath(userRunFolder));
            const mode_t mode = userRun == QLatin1String("open") ? 0755 : 0700;
            QCOMPARE(::chmod(QFile::encodeName(userRunFolder).constData(), mode), 0);
        }
        // The first candidate name is quorril- followed by the real user id; when it is taken, the
        // next one adds "-1" (see below).
        const QString first = temporary + QStringLiteral("/quorril-") + QString::number(::getuid());
        const QByteArray firstPath = QFile::encodeName(first);
        if (squat == QLatin1String("other user")) {
            QCOMPARE(::mkdir(firstPath.constData(), 0700), 0);
            QCOMPARE(::chown(firstPath.constData(), kNobody, kNobody), 0);
        } else if (squat == QLatin1String("link")) {
            const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
            QCOMPARE(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
            QVERIFY(QFile::link(elsewhere, first));
        } else if (squat == QLatin1String("file")) {
            QFile file(first);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (squat == QLatin1String("open")) {
            QCOMPARE(::mkdir(firstPath.constData(), 0700), 0);
            QCOMPARE(::chmod(firstPath.constData(), 0777), 0);
        }
        const RuntimePlaces places{{},
                                   QFile::encodeName(userRunFolder).toStdString(),
                                   QFile::encodeName(temporary).toStdString()};
        std::string problem;
        const std::optional<std::string> found = PrivateRuntimeFolder(places, problem);
        QVERIFY2(found.has_value(), problem.c_str());
        const QString path = QFile::decodeName(found->c_str());
        const QString wanted = expected == QLatin1String("userRun") ? userRunFolder
                               : expected == QLatin1String("first") ? first
                                                                    : first + QStringLiteral("-1");
        QCOMPARE(path, wanted);
        // 0x0077 masks the group and other bits of QFileDevice::Permissions, so the chosen folder
        // must grant nothing to anyone else.
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
        // Whichever folder is picked, it must be a real folder, not a link.
        QVERIFY(!QFileInfo(path).isSymLink());
        // The next start meets it there.
        QCOMPARE(PrivateRuntimeFolder(places, problem), found);
    }

    // A listener of another user at our socket's path gets no request: the hand-over checks who
    // is at the other end. And the server serves nobody but its own user.
    // The same over a path too long for a socket address.
    void channelTalksOnlyToItsOwnUser_data()
    {
        QTest::addColumn<QString>("folders");
        QTest::newRow("short path") << QString();
        // This path is long enough that the socket address cannot hold it, which the check below
        // asserts.
        QTest::newRow("path too long for a socket address")
            << QString(60, u'a') + u'/' + QString(60, u'b');
    }
    void channelTalksOnlyToItsOwnUser()
    {
        QFETCH(QString, folders);
        // Forking a process that becomes another user needs root.
        if (::geteuid() != 0)
            QSKIP("needs root to run a process as another user");
        QTemporaryDir shared;
        QString folder = shared.path();
        if (!folders.isEmpty()) {
            folder += u'/' + folders;
            QVERIFY(QDir().mkpath(folder));
            // QTemporaryDir creates its folder closed to others, so each folder from the deepest
            // up to the shared one, and then the shared one itself, is opened so the other user
            // can bind there.
            for (QString open = folder; open != shared.path(); open = QFileInfo(open).path())
                QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/quorril.socket"));
        QCOMPARE(path.size() >= qsizetype(sizeof(sockaddr_un::sun_path)), !folders.isEmpty());

        // The pipe lets the parent wait until the impostor is actually listening before it tries
        // the hand-over.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t impostor = ::fork();
        QVERIFY(impostor >= 0);
        // The child drops to the other user, binds at our socket path and answers "1\n" to every
        // client; alarm(20) ends it should the parent never kill it.
        if (impostor == 0) {
            ::alarm(20);
            if (!BecomeNobody())
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const UnixSocketAddress address(path.toStdString());
            // Each failure ends the child with its own exit code.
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
        // Although the impostor answers as a running copy would, the hand-over must reject a peer
        // of another user and report Unreachable.
        const HandOver outcome = ReopenChannel::HandOverToRunningInstance(
            path.toStdString(), {}, Clock::now() + std::chrono::seconds(2));
        ::kill(impostor, SIGKILL);
        ::waitpid(impostor, nullptr, 0);
        QCOMPARE(outcome, HandOver::Unreachable);

        // The other way round: our server, reachable by anyone, takes no request from nobody.
        ReopenServer server(QFile::decodeName(path), Recorder());
        QVERIFY(server.Listen());
        // Connecting to a Unix socket needs write permission on its file, so 0777 lets the other
        // user reach our server.
        QCOMPARE(::chmod(path.constData(), 0777), 0);
        const pid_t stranger = ::fork();
        // The stranger reports through its exit status: 1 if it was served, 0 otherwise.
        if (stranger == 0) {
            ::alarm(20);
            if (!BecomeNobody())
                ::_exit(3);
            const HandOver got = ReopenChannel::HandOverToRunningInstance(
                path.toStdString(), {}, Clock::now() + std::chrono::seconds(2));
            ::_exit(got == HandOver::Answered ? 1 : 0);
        }
        int status = -1;
        // Polls with qWait instead of blocking in waitpid, so the server on this thread keeps
        // handling the stranger's connection.
        while (::waitpid(stranger, &status, WNOHANG) == 0)
            QTest::qWait(10);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Nothing from the other user reached the handler.
        QVERIFY(m_requests.isEmpty());
    }

    void oneHolderOfTheInstanceLock()
    {
        const std::string folder = RuntimeFolder();
        InstanceLock first = TryLockInstance(folder);
        // The first lock is taken and its handle kept open while the second attempt runs.
        QVERIFY(first.held.IsValid());
        QCOMPARE(first.state, InstanceLock::State::Held);
        // Another process finds it held (flock locks belong to the open file, so a second open
        // in this process competes like another process would).
        InstanceLock second = TryLockInstance(folder);
        QVERIFY(!second.held.IsValid());
        QCOMPARE(second.state, InstanceLock::State::HeldByAnother);
        // Releasing the first holder's handle lets the next attempt take the lock.
        first.held.Reset();
        InstanceLock third = TryLockInstance(folder);
        QVERIFY(third.held.IsValid());
    }

    // Whatever stands at the lock's path instead of a lock file is neither followed nor waited
    // on, and is replaced by a lock file; what a link pointed at stays as it was.
    void lockPathThatIsNoLockFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("replaceable");
        QTest::newRow("a link to a file") << "link" << true;
        QTest::newRow("a dangling link") << "dangling link" << true;
        QTest::newRow("a pipe") << "pipe" << true;
        QTest::newRow("a socket") << "socket" << true;
        QTest::newRow("a file of another user") << "other user" << true;
        QTest::newRow("a folder") << "folder" << false;
    }
    void lockPathThatIsNoLockFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, replaceable);
        if (kind == QLatin1String("other user") && ::geteuid() != 0)
            QSKIP("only root can make a file that belongs to another user");
        const std::string folder = RuntimeFolder();
        // The lock file sits next to the socket in the runtime folder.
        const QString lockPath =
            QFile::decodeName(folder.c_str()) + QStringLiteral("/quorril.lock");
        const QByteArray path = QFile::encodeName(lockPath);
        // The link target lives elsewhere and holds "keep", so any write through a followed link
        // would show.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
        }
        ::unlink(path.constData());
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(target, lockPath));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("none")), lockPath));
        } else if (kind == QLatin1String("pipe")) {
            // Opening a pipe for reading with no writer would block, so the lock must not open it
            // as it is.
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const UnixSocketAddress address(path.toStdString());
            QCOMPARE(::bind(fd, address.Get(), address.Size()), 0);
            ::close(fd);
        } else if (kind == QLatin1String("other user")) {
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(::chown(path.constData(), kNobody, kNobody), 0);
        } else {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
        }
        // Cleans up on every exit of the function; rmdir handles the folder case and unlink every
        // other kind, and whichever does not fit simply fails.
        const auto cleanUp = qScopeGuard([&path] {
            ::rmdir(path.constData());
            ::unlink(path.constData());
        });

        // Every kind at the path, replaceable or not, is reported as NotALockFile instead of being
        // locked through.
        QCOMPARE(TryLockInstance(folder).state, InstanceLock::State::NotALockFile);
        std::string problem;
        // A folder cannot be replaced and comes with a description of the problem; every other
        // kind is replaced with no problem given.
        QCOMPARE(ReplaceLockFile(folder, problem), replaceable);
        QCOMPARE(problem.empty(), replaceable);
        if (!replaceable)
            return;
        // Kept until the end of the function so the lock stays held for the final check.
        const InstanceLock lock = TryLockInstance(folder);
        QCOMPARE(lock.state, InstanceLock::State::Held);
        struct stat info = {};
        // lstat rather than stat, so a link still standing at the path would show as a link
        // instead of its target.
        QCOMPARE(::lstat(path.constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_uid, ::getuid());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
        // The dangling link's target must not have been created by following the link.
        QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("none"))));
        // A second replacement finds a lock file already and leaves it, held, where it is.
        QVERIFY(ReplaceLockFile(folder, problem));
        struct stat after = {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        // The same inode proves that the second replacement kept the existing lock file instead of
        // making a new one.
        QCOMPARE(after.st_ino, info.st_ino);
        // The lock taken above is still held, so a fresh attempt finds it held by another.
        QCOMPARE(TryLockInstance(folder).state, InstanceLock::State::HeldByAnother);
    }
};

// A GUI-less main with a QCoreApplication, which the event processing in these tests needs.
QTEST_GUILESS_MAIN(TestReopenChannel)
#include "tst_reopen_channel.moc"
