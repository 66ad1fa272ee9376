// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills a process that keeps saving preferences at random moments and checks after every kill
// that the file still holds one complete content: a save is all or nothing. A power cut cannot
// be staged, so what a save hands to the disk, and in which order, is watched through a shim
// preloaded into the saving process; the same shim lets the disk fail.
#include "prefs/SupPrefs.h"
#include "prefs_crash_values.h"

#include "TempConfigFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

namespace {

constexpr int kKills = 300;
// Keeps the whole run well under a minute even on a slow machine.
constexpr qint64 kTimeBudgetMs = 40000;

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

// What a single save by prefs_writer did, with sync_shim watching.
struct WatchedSave
{
    int exitCode = -1;
    QStringList errorLines;
    QStringList syncLog;
};

// Saves `key`=`value` once in a process of its own with sync_shim preloaded; `fail` is passed on
// as QUORRIL_SYNC_FAIL.
WatchedSave SaveWatched(const QString &key, const QString &value, const QByteArray &fail = {},
                        int timeoutMs = 20000)
{
    WatchedSave save;
    QTemporaryDir logFolder;
    const QString log = logFolder.filePath(QStringLiteral("sync.log"));
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SYNC_SHIM));
    environment.insert(QStringLiteral("QUORRIL_SYNC_LOG"), log);
    if (!fail.isEmpty())
        environment.insert(QStringLiteral("QUORRIL_SYNC_FAIL"), QString::fromLatin1(fail));
    // Under AddressSanitizer its runtime is not the first library any more; that is harmless here.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(PREFS_WRITER), {key, value});
    if (!writer.waitForFinished(timeoutMs) || writer.exitStatus() != QProcess::NormalExit)
        return save;
    save.exitCode = writer.exitCode();
    save.errorLines =
        QString::fromLocal8Bit(writer.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QFile logFile(log);
    if (logFile.open(QIODevice::ReadOnly))
        save.syncLog = QString::fromLatin1(logFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return save;
}

// The shim's name for a folder or a file: "<device>:<inode>".
QString FileId(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1:%2").arg(info.st_dev).arg(info.st_ino);
}

} // namespace

class TestPrefsCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killDuringSaveLeavesCompleteFile();
    void saveReachesTheDiskBeforeItReturns_data();
    void saveReachesTheDiskBeforeItReturns();
    void failingDiskKeepsOldFile();
    void pipeSwappedInCannotBlockASave();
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
    while (kills < kKills && clock.elapsed() < kTimeBudgetMs) {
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

void TestPrefsCrash::saveReachesTheDiskBeforeItReturns_data()
{
    QTest::addColumn<bool>("hadFile");
    QTest::newRow("a first save makes the folder and the file") << false;
    QTest::newRow("a later save replaces the file") << true;
}

// The new content must be on the disk before its name replaces the old file (or a crash could
// leave the name on an empty file), and the folder must be synced after the rename (or a power
// cut soon after a save brings the old file back).
void TestPrefsCrash::saveReachesTheDiskBeforeItReturns()
{
    QFETCH(bool, hadFile);
    TempConfigFolder config;
    const QString file = WriterFile();
    if (hadFile) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("Head=0\n") == 7);
    }
    const WatchedSave save = SaveWatched(QStringLiteral("Head"), QStringLiteral("1"));
    QCOMPARE(save.exitCode, 0);
    QCOMPARE(save.errorLines, QStringList());
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Head=1\n"));

    const QStringList &log = save.syncLog;
    const qsizetype fileSync = log.indexOf("fsync file " + FileId(file));
    QVERIFY2(fileSync >= 0, qPrintable("the new file was not synced:\n" + log.join(u'\n')));
    // A first file may be linked into place rather than renamed.
    const qsizetype rename = log.indexOf("rename " + QFileInfo(file).fileName());
    QVERIFY2(rename < 0 || fileSync < rename,
             qPrintable("the new file was synced after the rename:\n" + log.join(u'\n')));
    const QString folderSync = "fsync folder " + FileId(QFileInfo(file).path());
    QVERIFY2(log.indexOf(folderSync, std::max(fileSync, rename)) >= 0,
             qPrintable("the folder was not synced after the new file was in place:\n"
                        + log.join(u'\n')));
    if (!hadFile) {
        // The new folder's own name is on the disk too.
        QVERIFY2(log.contains("fsync folder " + FileId(config.Path())),
                 qPrintable(log.join(u'\n')));
    }
}

// A disk that fails to store the new content must leave the old file, and nothing else, where it
// was; the failure is said once.
void TestPrefsCrash::failingDiskKeepsOldFile()
{
    TempConfigFolder config;
    const QString file = WriterFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("Head=0\nmine=kept\n") == 17);
    old.close();
    const QString before = FileId(file);

    const WatchedSave save = SaveWatched(QStringLiteral("Head"), QStringLiteral("1"), "file");
    QCOMPARE(save.exitCode, 0);
    QCOMPARE(FileId(file), before);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("Head=0\nmine=kept\n"));
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(file).fileName()});
    QCOMPARE(save.errorLines.size(), 1);
    QVERIFY2(save.errorLines.first().contains(QLatin1String("could not be saved")),
             qPrintable(save.errorLines.first()));
}

// A pipe put in the file's place right after the program has looked at the path must not hold
// the save up in open(): nobody will ever write to that pipe. The save then either replaces the
// pipe with the new file or says once that it could not be made.
void TestPrefsCrash::pipeSwappedInCannotBlockASave()
{
    TempConfigFolder config;
    const QString file = WriterFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("Head=0\n") == 7);
    old.close();

    const WatchedSave save = SaveWatched(QStringLiteral("Head"), QStringLiteral("1"), "fifo", 5000);
    QVERIFY2(save.exitCode == 0, "the save did not end within 5 s");
    if (QFileInfo(file).isFile()) {
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("Head=1\n"));
        QCOMPARE(save.errorLines, QStringList());
    } else {
        QCOMPARE(save.errorLines.size(), 1);
        QVERIFY2(save.errorLines.first().contains(QLatin1String("could not be saved")),
                 qPrintable(save.errorLines.first()));
    }
}

QTEST_GUILESS_MAIN(TestPrefsCrash)
#include "tst_prefs_crash.moc"
