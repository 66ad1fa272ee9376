// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP become one quit on the event loop instead of killing the process.
#include "process/QuitSignals.h"

#include <QtTest>
#include <csignal>

class TestQuitSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QuitSignals quitSignals([&quits] { ++quits; });
        QVERIFY(quitSignals.Install());
        QCOMPARE(::raise(signalNumber), 0);
        QCOMPARE(quits, 0); // nothing runs inside the signal handler itself
        QTRY_COMPARE(quits, 1);
        // A burst of signals before the loop runs still means one quit per wake-up, never a crash.
        ::raise(signalNumber);
        ::raise(signalNumber);
        QTRY_VERIFY(quits >= 2);
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
