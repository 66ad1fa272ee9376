// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills a process that keeps saving preferences at random moments and checks after every kill
// that the file still holds one complete content: a save is all or nothing.
#include "prefs/SupPrefs.h"
#include "prefs_crash_values.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

namespace {

constexpr int Kills = 300;
// Keeps the whole run well under a minute even on a slow machine.
constexpr qint64 TimeBudgetMs = 40000;

QString WriterFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Larkspan/") + QFileInfo(QStringLiteral(PREFS_WRITER)).fileName()
           + QStringLiteral(".prefs");
}

// Every content the file may legally hold once the writer has said "ready".
QSet<QByteArray> LegalContents()
{
    QSet<QByteArray> legal;
    const QStringList values = PrefsCrashValues();
    for (const QString &head : values) {
        for (const QString &tail : values)
            legal.insert("Head=" + head.toUtf8() + "\nTail=" + tail.toUtf8() + '\n');
    }
    return legal;
}

} // namespace

class TestPrefsCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killDuringSaveLeavesCompleteFile();
};

void TestPrefsCrash::killDuringSaveLeavesCompleteFile()
{
    const QSet<QByteArray> legal = LegalContents();
    const QString file = WriterFile();
    const quint32 seed = QRandomGenerator::securelySeeded().generate();
    QRandomGenerator random(seed);
    qInfo("random seed %u", seed);

    QSet<QByteArray> seen;
    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    while (kills < Kills && clock.elapsed() < TimeBudgetMs) {
        QProcess writer;
        writer.setProgram(QStringLiteral(PREFS_WRITER));
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        QVERIFY2(writer.waitForStarted(5000), qPrintable(writer.errorString()));
        while (!writer.canReadLine())
            QVERIFY2(writer.waitForReadyRead(10000), "the writer never got ready");
        QCOMPARE(writer.readLine(), QByteArray("ready\n"));

        QThread::usleep(random.bounded(20000));
        writer.kill();
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        ++kills;

        QFile prefs(file);
        QVERIFY2(prefs.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray content = prefs.readAll();
        QVERIFY2(legal.contains(content),
                 qPrintable(QStringLiteral("kill %1 left %2 bytes that no save wrote: %3")
                                .arg(kills)
                                .arg(content.size())
                                .arg(QString::fromUtf8(content.left(60)))));
        seen.insert(content);
    }
    const qsizetype strays = QDir(QFileInfo(file).path()).entryList(QDir::Files).size() - 1;
    qInfo("%d kills in %lld ms, %lld different contents found, %lld stray files", kills,
          clock.elapsed(), seen.size(), strays);
}

QTEST_GUILESS_MAIN(TestPrefsCrash)
#include "tst_prefs_crash.moc"
