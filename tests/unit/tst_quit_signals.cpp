// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP become a quit on the event loop instead of killing the process, at
// any moment, also before the event loop exists.
#include "process/QuitSignals.h"

#include <QtTest>
#include <csignal>

class TestQuitSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(QuitSignals::Install()); }

    void signalBeforeTheLoopIsKeptForIt()
    {
        QVERIFY(!QuitSignals::Received());
        QCOMPARE(::raise(SIGTERM), 0);
        QVERIFY(QuitSignals::Received());
        int quits = 0;
        QuitSignalNotifier notifier([&quits] { ++quits; });
        QCOMPARE(quits, 0); // nothing runs inside the signal handler itself
        QTRY_COMPARE(quits, 1);
    }

    void signalBecomesAQuitOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalBecomesAQuitOnTheEventLoop()
    {
        QFETCH(int, signalNumber);
        int quits = 0;
        QuitSignalNotifier notifier([&quits] { ++quits; });
        QCOMPARE(::raise(signalNumber), 0);
        QTRY_COMPARE(quits, 1);
        // A burst of signals before the loop runs still means one quit per wake-up, never a crash.
        for (int i = 0; i < 100; ++i)
            ::raise(signalNumber);
        QTRY_VERIFY(quits >= 2);
    }

    // The handlers stay for the rest of the process: a signal after every notifier has gone is
    // still only a request.
    void signalAfterTheNotifierHasGoneDoesNotKill()
    {
        {
            QuitSignalNotifier notifier([] {});
        }
        QCOMPARE(::raise(SIGTERM), 0);
        QCOMPARE(::raise(SIGHUP), 0);
        QVERIFY(QuitSignals::Received());
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
