// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/SupPrefs.h"

#include "TempConfigFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Everything below `root` as one comparable text: each entry's type, mode, inode, size and
// modification time, and the bytes of every file that can be read. A replaced, rewritten or added
// entry changes it.
QString Snapshot(const QString &root)
{
    // Each entry becomes one text line, and sorting at the end makes the result independent of the
    // order in which the iterator visits entries.
    QStringList entries;
    // Hidden and System entries are included, so dot files and pipes are listed too.
    // NoDotAndDotDot keeps "." and ".." out of the list.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        struct stat info = {};
        // lstat describes a link itself rather than its target, so a retargeted link changes the
        // snapshot. An entry that vanished between listing and lstat is skipped.
        if (::lstat(QFile::encodeName(entry).constData(), &info) != 0)
            continue;
        // The path is cut to its part below root: root "/tmp/a" and entry "/tmp/a/x/y" give
        // "/x/y". The mode is printed in base 8, and the nanosecond part of the time shows a
        // rewrite made within the same second.
        QString line = entry.mid(root.size())
                       + QStringLiteral(" mode=%1 inode=%2 size=%3 mtime=%4.%5")
                             .arg(info.st_mode, 0, 8)
                             .arg(info.st_ino)
                             .arg(info.st_size)
                             .arg(info.st_mtim.tv_sec)
                             .arg(info.st_mtim.tv_nsec);
        QFile file(entry);
        // Only regular files are opened, because opening a pipe for reading can block until a
        // writer comes. An unreadable file keeps its line without a content part.
        if (S_ISREG(info.st_mode) && file.open(QIODevice::ReadOnly))
            line += QStringLiteral(" content=") + QString::fromLatin1(file.readAll().toHex());
        entries << line;
    }
    entries.sort();
    return entries.join(u'\n');
}

// Used both as user and as group id, for the unprivileged child and for files handed to another
// user.
constexpr uid_t kNobodyId = 65534;

// The calls made by the failure cases; their results, one per line.
QStringList CallsOnObstacle()
{
    // Positions match the expected lists of obstacleKeepsOldFile_data: the value before the saves,
    // the value after them, then whether a file name is reported.
    QStringList results;
    results << SupPrefs::GetPref(QStringLiteral("X"));
    // One save changes an existing line and the other adds a new key, so both kinds of save meet
    // the obstacle.
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("2"));
    SupPrefs::PutPref(QStringLiteral("New"), QStringLiteral("v"));
    // "1" here as well as in the first position means the stored value survived both saves.
    results << SupPrefs::GetPref(QStringLiteral("X"));
    results << (SupPrefs::PrefFileName().isEmpty() ? QStringLiteral("no name")
                                                   : QStringLiteral("name"));
    return results;
}

// The result of RunUnprivileged; results is filled only when outcome is Done.
struct UnprivilegedRun
{
    enum
    {
        Done,
        // The child ran as root and setgroups, setgid or setuid failed, so the caller skips the
        // case instead of failing it.
        CannotDropPrivileges,
        // Either pipe or fork failed, or the child died by a signal or exited with a code other
        // than 0 and kCannotDrop.
        Failed
    } outcome;
    QStringList results;
};

// Runs the calls in a child process, so that a call that crashes or blocks fails its own case
// only. Root passes every permission check, so under root the child first becomes an ordinary
// user.
UnprivilegedRun RunUnprivileged(const std::function<QStringList()> &calls)
{
    // Exit codes: 0 means every result was written, 3 means privileges could not be dropped, and 4
    // means a pipe write failed.
    constexpr int kCannotDrop = 3;
    // channel[0] is the read end kept by this process, and channel[1] is the write end used by the
    // child.
    int channel[2];
    if (::pipe(channel) != 0)
        return {UnprivilegedRun::Failed, {}};
    const pid_t child = ::fork();
    if (child < 0)
        return {UnprivilegedRun::Failed, {}};
    if (child == 0) {
        ::close(channel[0]);
        // The order matters: supplementary groups and the group id can only be changed while still
        // root, and after setuid no right to change them is left.
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyId) != 0
                || ::setuid(kNobodyId) != 0))
            ::_exit(kCannotDrop);
        ::alarm(30);
        // The alarm set just above kills a child whose calls block for 30 seconds; the parent then
        // sees a death by signal and returns Failed.
        const QByteArray out = calls().join(u'\n').toUtf8();
        qsizetype done = 0;
        // A pipe write may take fewer bytes than asked, so the loop resumes at done until all
        // bytes are sent. A result of n <= 0 ends the child with code 4.
        while (done < out.size()) {
            const ssize_t n = ::write(channel[1], out.constData() + done, out.size() - done);
            if (n <= 0)
                ::_exit(4);
            done += n;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    // The parent's own write end is closed just above. Without that, read would never see end of
    // file, because a write end would stay open after the child exits.
    QByteArray out;
    char buffer[4096];
    ssize_t n = 0;
    // read returns 0 once every write end is closed and -1 on error; both end the loop.
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(channel[0]);
    // The child is reaped only after its output has been read whole, so a child blocked on a full
    // pipe cannot deadlock against a parent that is waiting for it.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop)
        return {UnprivilegedRun::CannotDropPrivileges, {}};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {UnprivilegedRun::Failed, {}};
    // Three results travel as text and split back into three. For example, {"", "", "no name"} is
    // sent as "\n\nno name", and split gives the empty places back.
    return {UnprivilegedRun::Done, QString::fromUtf8(out).split(u'\n')};
}

// The ways Prepare makes the path to the preferences file unusable for obstacleKeepsOldFile.
enum class Obstacle
{
    LarkspanReadOnly,
    // The preferences folder exists and is read-only but holds no file.
    LarkspanReadOnlyNoFile,
    FileReadOnly,
    FileWriteOnly,
    LarkspanIsFile,
    PrefsFileIsFolder,
    PrefsFileIsPipe,
    // Only the configuration folder exists, and it is read-only, so no preferences folder can be
    // made inside it.
    ConfigReadOnlyNoLarkspan,
};

// Hands the whole tree to kNobodyId, the root entry included. Without root privileges it changes
// nothing and reports success, since the files then already belong to the user who runs the calls.
bool ChangeOwner(const QString &root)
{
    if (::geteuid() != 0)
        return true;
    QStringList entries{root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    for (const QString &entry : entries) {
        // lchown changes a link itself, not its target. The first failure stops the loop and
        // returns false.
        if (::lchown(QFile::encodeName(entry).constData(), kNobodyId, kNobodyId) != 0)
            return false;
    }
    return true;
}

// Returns true when chmod succeeds.
bool SetMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Builds the obstacle with the old file "X=1" where one fits; the modes are set after the owner
// changes, so that they bind the unprivileged user.
bool Prepare(const TempConfigFolder &config, Obstacle obstacle)
{
    // The stored content that cases with a file start from; CallsOnObstacle reading "1" shows it
    // is still there.
    const QByteArray old("X=1\n");
    bool ok = QDir().mkpath(config.Path());
    switch (obstacle) {
    case Obstacle::LarkspanReadOnly:
    case Obstacle::FileReadOnly:
    case Obstacle::FileWriteOnly:
        ok = ok && config.WritePrefs(old);
        break;
    case Obstacle::LarkspanReadOnlyNoFile:
        ok = ok && QDir().mkpath(config.PrefsFolder());
        break;
    // A regular file holding old takes the preferences folder's place, so nothing can be made
    // inside it.
    case Obstacle::LarkspanIsFile: {
        QFile file(config.PrefsFolder());
        ok = ok && file.open(QIODevice::WriteOnly) && file.write(old) == old.size();
        break;
    }
    // A folder takes the file's name. The file "keep" inside it makes the folder non-empty, so it
    // cannot be removed as an empty folder.
    case Obstacle::PrefsFileIsFolder: {
        ok = ok && QDir().mkpath(config.PrefsFile());
        QFile file(config.PrefsFile() + QStringLiteral("/keep"));
        ok = ok && file.open(QIODevice::WriteOnly) && file.write(old) == old.size();
        break;
    }
    case Obstacle::PrefsFileIsPipe:
        ok = ok && QDir().mkpath(config.PrefsFolder())
             && ::mkfifo(QFile::encodeName(config.PrefsFile()).constData(), 0644) == 0;
        break;
    case Obstacle::ConfigReadOnlyNoLarkspan:
        break;
    }
    // Root gets mode 0755 so that the unprivileged child can pass through it; ChangeOwner then
    // hands the tree to that user.
    ok = ok && SetMode(config.Root(), 0755) && ChangeOwner(config.Root());
    switch (obstacle) {
    case Obstacle::LarkspanReadOnly:
    case Obstacle::LarkspanReadOnlyNoFile:
        // Mode 0555 allows listing and entering but no creating, renaming or removing inside the
        // folder.
        return ok && SetMode(config.PrefsFolder(), 0555);
    case Obstacle::FileReadOnly:
        return ok && SetMode(config.PrefsFile(), 0444);
    case Obstacle::FileWriteOnly:
        // Mode 0200 lets the owner write but not read, which is why even the first read of this
        // case is expected to give "".
        return ok && SetMode(config.PrefsFile(), 0200);
    case Obstacle::ConfigReadOnlyNoLarkspan:
        return ok && SetMode(config.Path(), 0555);
    // These shapes obstruct by themselves and need no mode.
    case Obstacle::LarkspanIsFile:
    case Obstacle::PrefsFileIsFolder:
    case Obstacle::PrefsFileIsPipe:
        return ok;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// The program's own log lines ("quorril" category) while it lives.
class LogRecorder
{
public:
    // Installing a handler returns the one that was in place, which is kept for the destructor to
    // restore. The shared list is cleared so that each recorder starts empty.
    LogRecorder() : m_previous(qInstallMessageHandler(Record)) { Lines().clear(); }
    ~LogRecorder() { qInstallMessageHandler(m_previous); }
    // Copies are barred because every copy's destructor would restore the handler again.
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    // The list is static because a message handler is a plain function with no object to write
    // into, so all recorders share it.
    static QStringList &Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    // Messages of other categories are neither recorded nor passed on to m_previous while a
    // recorder lives.
    static void Record(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        if (qstrcmp(context.category, "quorril") == 0)
            Lines() << text;
    }

    QtMessageHandler m_previous;
};

// What stands beside the preferences file before a save.
enum class Neighbour
{
    File,
    LockedFile,
    Folder,
    Link,
};

// The ways another user can own part of the path to the preferences file of a process run as
// root (`sudo -E` keeps the user's XDG_CONFIG_HOME).
enum class Foreign
{
    ConfigFolder,
    LarkspanFolder,
    FileIsLink,
    LarkspanIsLink,
    OwnLinkFollowed,
};

} // namespace

// These declarations let the enums and SupPrefs::Entries serve as column types for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Neighbour)
Q_DECLARE_METATYPE(Foreign)
Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(SupPrefs::Entries)

class TestSupPrefs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each slot whose name ends in _data fills a table of rows; QTest then runs the slot of the
    // same name once per row, and that slot takes its columns with QFETCH.
    void fileLifecycle();
    void getPref_data();
    void getPref();
    void getPrefsLeavesOutOverlongValues_data();
    void getPrefsLeavesOutOverlongValues();
    void putPref_data();
    void putPref();
    void putPrefs_data();
    void putPrefs();
    void largeFile_data();
    void largeFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void obstacleKeepsOldFile_data();
    void obstacleKeepsOldFile();
    void failedSaveIsSaidOnce();
    void leftoversGoAtTheNextSave_data();
    void leftoversGoAtTheNextSave();
    void nothingWrittenThroughAnotherUsersPath_data();
    void nothingWrittenThroughAnotherUsersPath();
};

void TestSupPrefs::fileLifecycle()
{
    TempConfigFolder config;
    // With no file yet, reads give empty values and PrefFileName gives an empty name.
    QCOMPARE(SupPrefs::GetPref(QStringLiteral("X")), QString());
    QCOMPARE(SupPrefs::PrefFileName(), QString());
    QCOMPARE(SupPrefs::GetPrefs({QStringLiteral("X"), QStringLiteral("Y")}),
             QStringList(2, QString()));
    QVERIFY2(!QFileInfo::exists(config.PrefsFolder()), "reading never creates the folder");

    // The first save makes both the folder and the file; "-1" shows a sign is stored as given.
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("-1"));
    QCOMPARE(SupPrefs::PrefFileName(), QDir::toNativeSeparators(config.PrefsFile()));
    QCOMPARE(config.ReadPrefs(), QByteArray("X=-1\n"));
}

void TestSupPrefs::getPref_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString x = QStringLiteral("X");
    QTest::newRow("value of the key") << QByteArray("A=1\nX=17.5\nB=2\n") << x << "17.5";
    QTest::newRow("missing key") << QByteArray("A=1\n") << x << "";
    QTest::newRow("empty file") << QByteArray() << x << "";
    QTest::newRow("empty value") << QByteArray("X=\n") << x << "";
    // The first matching line decides, and later lines with the same key are not read.
    QTest::newRow("first of two equal keys wins") << QByteArray("X=1\nX=2\n") << x << "1";
    QTest::newRow("value keeps a second =") << QByteArray("X=a=b=\n") << x << "a=b=";
    // A bare "X" line counts as key X with an empty value, and being first it hides "X=2".
    QTest::newRow("line without = that is the key gives empty, later value unseen")
        << QByteArray("A=1\nX\nX=2\n") << x << "";
    QTest::newRow("line without = hides no other key") << QByteArray("noise\nX=2\n") << x << "2";
    // Neither "X " nor " X" equals "X", so only the third line matches.
    QTest::newRow("blank before = is part of the key")
        << QByteArray("X =1\n X=2\nX=3\n") << x << "3";
    QTest::newRow("blank after = is part of the value") << QByteArray("X= 4 \n") << x << " 4 ";
    QTest::newRow("letter case counts in keys") << QByteArray("x=1\nX=2\n") << x << "2";
    QTest::newRow("CRLF line end is not part of the value")
        << QByteArray("A=1\r\nX=5\r\n") << x << "5";
    QTest::newRow("lone CR inside a value stays") << QByteArray("X=5\r6\n") << x << "5\r6";
    QTest::newRow("missing final line end") << QByteArray("A=1\nX=5") << x << "5";
    QTest::newRow("blank lines are passed over") << QByteArray("\n\r\nX=5\n\n") << x << "5";
    // The literal is split so that "b" is not read as a further hex digit of the \xFF escape. The
    // invalid byte must come back as U+FFFD.
    QTest::newRow("invalid UTF-8 in the value is replaced") << QByteArray("X=a\xFF"
                                                                          "b\n")
                                                            << x << QStringLiteral("a\uFFFDb");
    QTest::newRow("binary bytes in other lines")
        << QByteArrayLiteral("\x00\x01=\x02\xC3\nX=5\n") << x << "5";
    // The splits keep "e" and "5" from joining the hex escapes before them, which would change the
    // bytes.
    QTest::newRow("UTF-8 key and value") << QByteArray("Gr\xC3\xB6\xC3\x9F"
                                                       "e=\xE2\x82\xAC"
                                                       "5\n")
                                         << QStringLiteral("Größe") << QStringLiteral("€5");
    // The key is matched against the stored bytes, so looking up U+FFFD does not find the line
    // that starts with \xFF.
    QTest::newRow("invalid UTF-8 key does not match the replacement character")
        << QByteArray("\xFF=1\n") << QStringLiteral("\uFFFD") << "";
    QTest::newRow("leading byte order mark is not part of the first key")
        << QByteArray("\xEF\xBB\xBFX=5\n") << x << "5";
}

void TestSupPrefs::getPref()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TempConfigFolder config;
    QVERIFY(config.WritePrefs(content));
    QCOMPARE(SupPrefs::GetPref(key), expected);
    // Reading leaves the file's bytes untouched.
    QCOMPARE(config.ReadPrefs(), content);
}

void TestSupPrefs::getPrefsLeavesOutOverlongValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // The value is 3 MiB, that is 3145728 bytes of '7'.
    const QByteArray huge(3 * 1024 * 1024, '7');
    // clang-format off
    QTest::newRow("within the bound") << QByteArray("What=1234567890\nValue=5\n")
                                      << QStringList{"1234567890", "5"};
    // The value has 11 characters against the bound of 10, so What reads as "", while Value still
    // reads "5".
    QTest::newRow("one byte over") << QByteArray("What=12345678901\nValue=5\n")
                                   << QStringList{"", "5"};
    QTest::newRow("carriage return is no part of the value")
        << QByteArray("What=1234567890\r\nValue=5\r\n") << QStringList{"1234567890", "5"};
    QTest::newRow("megabytes, then the other key") << "What=" + huge + "\nValue=5\n"
                                                   << QStringList{"", "5"};
    QTest::newRow("megabytes without a line end") << "Value=5\nWhat=" + huge
                                                  << QStringList{"", "5"};
    QTest::newRow("a long line of another key is passed over")
        << "Note=" + huge + "\nWhat=1\nValue=5\n" << QStringList{"1", "5"};
    // The huge first What line decides and gives "", so the short What=1 after it is never used.
    QTest::newRow("the first line of a key counts, however long")
        << "What=" + huge + "\nWhat=1\nValue=5\n" << QStringList{"", "5"};
    QTest::newRow("byte order mark before the first key")
        << QByteArray("\xEF\xBB\xBFWhat=1234567890\nValue=5\n")
        << QStringList{"1234567890", "5"};
    // clang-format on
}

// A value longer than the caller can use is never decoded: the others read as ever.
void TestSupPrefs::getPrefsLeavesOutOverlongValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    TempConfigFolder config;
    QVERIFY(config.WritePrefs(content));
    // The bound is 10. The expected list follows the key order: What first, then Value.
    QCOMPARE(SupPrefs::GetPrefs({QStringLiteral("What"), QStringLiteral("Value")}, 10), expected);
    QCOMPARE(config.ReadPrefs(), content);
}

void TestSupPrefs::putPref_data()
{
    // An absent value means no file at all, which is distinct from Before(""), an empty file.
    QTest::addColumn<std::optional<QByteArray>>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    using Before = std::optional<QByteArray>;
    const QString x = QStringLiteral("X");
    const QString five = QStringLiteral("5");
    QTest::newRow("missing file gets one line") << Before() << x << five << QByteArray("X=5\n");
    QTest::newRow("empty file gets one line") << Before("") << x << five << QByteArray("X=5\n");
    QTest::newRow("new key goes after the others")
        << Before("A=1\nB=2\n") << x << five << QByteArray("A=1\nB=2\nX=5\n");
    QTest::newRow("existing key changes where it stands")
        << Before("A=1\nX=0\nB=2\n") << x << five << QByteArray("A=1\nX=5\nB=2\n");
    QTest::newRow("only the first of two equal keys changes")
        << Before("X=1\nA=2\nX=3\n") << x << five << QByteArray("X=5\nA=2\nX=3\n");
    QTest::newRow("empty value ends the line at =")
        << Before("X=0\n") << x << QString() << QByteArray("X=\n");
    QTest::newRow("value with = is stored whole")
        << Before("A=1\n") << x << QStringLiteral("a=b=") << QByteArray("A=1\nX=a=b=\n");
    QTest::newRow("other line with = in its value is kept whole")
        << Before("W=a=b\n") << x << five << QByteArray("W=a=b\nX=5\n");
    QTest::newRow("line without = stays and the update happens")
        << Before("A=1\nnoise\nX=0\n") << x << five << QByteArray("A=1\nnoise\nX=5\n");
    // The bare "X" line is the first match, so it becomes "X=5" and the later "X=2" stays as it
    // was.
    QTest::newRow("line without = that is the key gets the value")
        << Before("A=1\nX\nX=2\n") << x << five << QByteArray("A=1\nX=5\nX=2\n");
    QTest::newRow("blank lines stay where they stand")
        << Before("A=1\n\nB=2\n\n") << x << five << QByteArray("A=1\n\nB=2\n\nX=5\n");
    QTest::newRow("keys are not trimmed")
        << Before("X =1\n X=2\n") << x << five << QByteArray("X =1\n X=2\nX=5\n");
    QTest::newRow("letter case counts in keys")
        << Before("x=1\n") << x << five << QByteArray("x=1\nX=5\n");
    QTest::newRow("value starting with U+FEFF") << Before() << x << QStringLiteral("\uFEFF1")
                                                << QByteArray("X=\xEF\xBB\xBF"
                                                              "1\n");
    QTest::newRow("value blanks are kept")
        << Before() << x << QStringLiteral(" 1 ") << QByteArray("X= 1 \n");
    // Each CR and each LF becomes one blank, so "17\n5\r\n6" is stored as "17 5  6", with two
    // blanks where the CRLF stood.
    QTest::newRow("line breaks in a pasted value never split its line")
        << Before("A=1\n") << x << QStringLiteral("17\n5\r\n6") << QByteArray("A=1\nX=17 5  6\n");
    // "B=2\r\r\n" comes out as "B=2\n": both CRs before the line end are dropped.
    QTest::newRow("CRLF lines are rewritten with LF")
        << Before("A=1\r\nX=0\r\nB=2\r\r\n") << x << five << QByteArray("A=1\nX=5\nB=2\n");
    QTest::newRow("missing final line end is added")
        << Before("A=1\nB=2") << x << five << QByteArray("A=1\nB=2\nX=5\n");
    QTest::newRow("last line without line end changes")
        << Before("A=1\nX=0") << x << five << QByteArray("A=1\nX=5\n");
    // QByteArrayLiteral keeps the embedded \x00, at which a byte array built from a plain C string
    // would stop.
    QTest::newRow("binary bytes in other lines are kept byte for byte")
        << Before(QByteArrayLiteral("A=\xFF\xFE\n\x00\x01=\x80\r2\n")) << x << five
        << QByteArrayLiteral("A=\xFF\xFE\n\x00\x01=\x80\r2\nX=5\n");
    QTest::newRow("UTF-8 key and value")
        << Before() << QStringLiteral("Größe") << QStringLiteral("€5")
        << QByteArray("Gr\xC3\xB6\xC3\x9F"
                      "e=\xE2\x82\xAC"
                      "5\n");
    // No line matches, so the key is written as the UTF-8 bytes EF BF BD of U+FFFD on a new line.
    QTest::newRow("invalid UTF-8 key is not the replacement character")
        << Before("\xFF=1\n") << QStringLiteral("\uFFFD") << five
        << QByteArray("\xFF=1\n\xEF\xBF\xBD=5\n");
    QTest::newRow("leading byte order mark stays")
        << Before("\xEF\xBB\xBFX=0\nA=1\n") << x << five << QByteArray("\xEF\xBB\xBFX=5\nA=1\n");
    // The file is written with two marks. Reading drops a leading mark, as the getPref row shows,
    // so the key comes back with its own U+FEFF.
    QTest::newRow("first key starting with U+FEFF is marked as such")
        << Before() << QStringLiteral("\uFEFFX") << five
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFX=5\n");
}

void TestSupPrefs::putPref()
{
    QFETCH(std::optional<QByteArray>, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    TempConfigFolder config;
    if (before)
        QVERIFY(config.WritePrefs(*before));
    SupPrefs::PutPref(key, value);
    QCOMPARE(config.ReadPrefs(), after);
    // Reads back whole; a line break could only come back as the blank that kept the line whole.
    QCOMPARE(SupPrefs::GetPref(key), QString(value).replace(u'\r', u' ').replace(u'\n', u' '));
}

void TestSupPrefs::putPrefs_data()
{
    QTest::addColumn<std::optional<QByteArray>>("before");
    QTest::addColumn<SupPrefs::Entries>("entries");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("rewritten");

    // Builds entries in the order X, then What, which is the order expected for appended keys.
    const auto state = [](const char *x, const char *what) {
        return SupPrefs::Entries{{QStringLiteral("X"), QString::fromUtf8(x)},
                                 {QStringLiteral("What"), QString::fromUtf8(what)}};
    };
    // "mine" is a key the rows never set, so it shows that other lines survive a rewrite.
    const QByteArray everyday("X=5\nmine=kept\nWhat=17.5\n");
    // clang-format off
    QTest::newRow("no file: every key in the given order")
        << std::optional<QByteArray>() << state("5", "17.5") << QByteArray("X=5\nWhat=17.5\n")
        << true;
    QTest::newRow("each key replaced where it stands, others kept")
        << std::optional(everyday) << state("6", "20")
        << QByteArray("X=6\nmine=kept\nWhat=20\n") << true;
    QTest::newRow("one changed key rewrites all in one go")
        << std::optional(everyday) << state("5", "20")
        << QByteArray("X=5\nmine=kept\nWhat=20\n") << true;
    QTest::newRow("missing keys appended in the given order")
        << std::optional(QByteArray("mine=kept\n")) << state("5", "17.5")
        << QByteArray("mine=kept\nX=5\nWhat=17.5\n") << true;
    QTest::newRow("nothing changed: nothing written")
        << std::optional(everyday) << state("5", "17.5") << everyday << false;
    // The values compare equal despite the CRLF endings, so the file keeps its CRLF bytes; a
    // rewrite would have turned them into LF.
    QTest::newRow("equal values in CRLF lines: nothing written")
        << std::optional(QByteArray("X=5\r\nWhat=17.5\r\n")) << state("5", "17.5")
        << QByteArray("X=5\r\nWhat=17.5\r\n") << false;
    QTest::newRow("an empty value stored as such")
        << std::optional(everyday) << state("5", "")
        << QByteArray("X=5\nmine=kept\nWhat=\n") << true;
    // clang-format on
}

// Several keys go to disk in one rewrite, so a crash keeps all or none; and a save of what is
// already stored leaves the file alone (same inode, same time).
void TestSupPrefs::putPrefs()
{
    QFETCH(std::optional<QByteArray>, before);
    QFETCH(SupPrefs::Entries, entries);
    QFETCH(QByteArray, after);
    QFETCH(bool, rewritten);
    TempConfigFolder config;
    if (before)
        QVERIFY(config.WritePrefs(*before));
    // Taken after the setup write, so only changes made by PutPrefs count.
    const QString snapshot = Snapshot(config.Path());
    SupPrefs::PutPrefs(entries);
    QCOMPARE(config.ReadPrefs(), after);
    // Any change of inode, size, time or bytes counts as a rewrite; rows with false demand an
    // identical snapshot.
    QCOMPARE(Snapshot(config.Path()) != snapshot, rewritten);
    QStringList keys;
    QStringList values;
    // Keys and values are gathered in the order of entries so that GetPrefs can return them in
    // that order.
    for (const auto &[key, value] : entries) {
        keys << key;
        values << value;
    }
    QCOMPARE(SupPrefs::GetPrefs(keys), values);
}

void TestSupPrefs::largeFile_data()
{
    QTest::addColumn<QByteArray>("head");

    // 10 MiB is 10485760 bytes, and each head reaches at least this size.
    constexpr qsizetype kSize = 10 * 1024 * 1024;
    QByteArray lines;
    lines.reserve(kSize + 64);
    // Line i holds i % 40 copies of 'v', from "Key0=" up to 39 of them, and the loop stops at the
    // first size at or above kSize. The spare 64 bytes cover the last line's overshoot, since no
    // line reaches 64 bytes.
    for (int i = 0; lines.size() < kSize; ++i)
        lines += "Key" + QByteArray::number(i) + '=' + QByteArray(i % 40, 'v') + '\n';
    QTest::newRow("many short lines") << lines;

    QTest::newRow("one long line") << ("Long=" + QByteArray(kSize, 'w') + '\n');

    QByteArray noise(kSize, '\0');
    // Each byte is computed from its index alone, so the noise is the same on every run.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    // The final '\n' makes "X=0" start a line of its own.
    noise += '\n';
    QTest::newRow("binary noise") << noise;
}

void TestSupPrefs::largeFile()
{
    QFETCH(QByteArray, head);
    TempConfigFolder config;
    QVERIFY(config.WritePrefs(head + "X=0\nTail=t\n"));
    // Finding Tail means reading past the whole head.
    QCOMPARE(SupPrefs::GetPref(QStringLiteral("Tail")), QStringLiteral("t"));
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("5"));
    SupPrefs::PutPref(QStringLiteral("Y"), QStringLiteral("6"));
    // QVERIFY reports a mismatch without printing two arrays of more than 10 MiB. X changes in
    // place, Y comes after Tail, and the head is kept byte for byte.
    QVERIFY(config.ReadPrefs() == head + "X=5\nTail=t\nY=6\n");
}

// A write that runs out of room must not cost the user the settings already stored. The file
// size limit stands in for a full disk.
// A file size limit just above the file's own size stands in for a full disk or a quota: the
// new content cannot be written whole, whether the write fails at once or only when a buffer
// would have been flushed.
void TestSupPrefs::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("value");
    // This file is 45 bytes: 6 + 6 + 10 + 13 + 10.
    const QByteArray everyday("X=512\nY=300\nWhat=17.5\nValue=119.99\nmine=kept\n");
    QTest::newRow("everyday file, one more byte does not fit")
        << everyday << QStringLiteral("119.999");
    QTest::newRow("everyday file, a long value") << everyday << QString(100000, u'9');
    // The Note line adds 40006 bytes: "Note=", 40000 times 'n' and a line end.
    QTest::newRow("large file, a little longer")
        << everyday + "Note=" + QByteArray(40000, 'n') + '\n'
        << QStringLiteral("1000000");
}

void TestSupPrefs::fullDiskKeepsOldFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QString, value);
    TempConfigFolder config;
    QVERIFY(config.WritePrefs(old));
    const QString before = Snapshot(config.Path());

    rlimit previous = {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
    rlimit limited = previous;
    // The limit equals the old file's size, so no content longer than the old file can be written
    // whole.
    limited.rlim_cur = old.size();
    // By default SIGXFSZ ends the process when the limit is passed. While it is ignored, the write
    // fails with EFBIG and the save sees an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
    SupPrefs::PutPref(QStringLiteral("Value"), value);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // The limit and the handler are restored just after the call, so the checks below are not
    // limited.
    std::signal(SIGXFSZ, previousHandler);

    // An identical snapshot means no file was changed and no temporary file was left behind.
    QCOMPARE(Snapshot(config.Path()), before);
    QCOMPARE(config.ReadPrefs(), old);
}

void TestSupPrefs::obstacleKeepsOldFile_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QStringList>("expected");

    const QString name = QStringLiteral("name");
    const QString noName = QStringLiteral("no name");
    QTest::newRow("Larkspan folder read-only")
        << Obstacle::LarkspanReadOnly << QStringList{"1", "1", name};
    QTest::newRow("Larkspan folder read-only, no file yet")
        << Obstacle::LarkspanReadOnlyNoFile << QStringList{"", "", noName};
    QTest::newRow("file read-only") << Obstacle::FileReadOnly << QStringList{"1", "1", name};
    // A write-only file cannot be read, so even the first read gives "", yet the file name is
    // still reported.
    QTest::newRow("file write-only") << Obstacle::FileWriteOnly << QStringList{"", "", name};
    QTest::newRow("Larkspan is a file") << Obstacle::LarkspanIsFile << QStringList{"", "", noName};
    QTest::newRow("preferences file is a folder")
        << Obstacle::PrefsFileIsFolder << QStringList{"", "", name};
    QTest::newRow("preferences file is a pipe nobody writes to")
        << Obstacle::PrefsFileIsPipe << QStringList{"", "", name};
    QTest::newRow("config folder read-only, no Larkspan")
        << Obstacle::ConfigReadOnlyNoLarkspan << QStringList{"", "", noName};
}

void TestSupPrefs::obstacleKeepsOldFile()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QStringList, expected);
    TempConfigFolder config;
    // Lets the temporary folder be removed again, whatever the case left behind.
    const auto restoreModes = qScopeGuard([&config] {
        // Only the two folders need restoring. Removing a file needs write access to its folder,
        // not to the file, so modes 0444 and 0200 do not block cleanup.
        SetMode(config.Path(), 0755);
        SetMode(config.PrefsFolder(), 0755);
    });
    QVERIFY(Prepare(config, obstacle));
    // The snapshot of Root, wider than Path, also catches anything made beside the configuration
    // folder.
    const QString before = Snapshot(config.Root());

    const UnprivilegedRun run = RunUnprivileged(CallsOnObstacle);
    if (run.outcome == UnprivilegedRun::CannotDropPrivileges)
        QSKIP("running as root and unable to become an ordinary user (uid 65534)");
    QVERIFY2(run.outcome == UnprivilegedRun::Done, "the calls crashed or blocked");
    // Results are compared position by position with the expected list.
    QCOMPARE(run.results, expected);
    QCOMPARE(Snapshot(config.Root()), before);
}

// A save is tried again a second after every change: a failure that lasts is said once, not at
// every try, and said again once a save has worked in between.
void TestSupPrefs::failedSaveIsSaidOnce()
{
    TempConfigFolder config;
    QVERIFY(QDir().mkpath(config.PrefsFolder()));
    const QByteArray path = QFile::encodeName(config.PrefsFile());
    // A pipe in the file's place makes every save fail.
    QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    LogRecorder log;
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("1"));
    SupPrefs::PutPrefs({{QStringLiteral("X"), QStringLiteral("2")}});
    QCOMPARE(SupPrefs::GetPref(QStringLiteral("X")), QString());
    // Two failing saves, one through PutPref and one through PutPrefs, give a single log line.
    QCOMPARE(log.Lines().size(), 1);
    // The line must name the file's path; qPrintable shows the line when the check fails.
    QVERIFY2(log.Lines().first().contains(config.PrefsFile()), qPrintable(log.Lines().first()));

    // With the pipe gone, the next save works and writes "X=3".
    QCOMPARE(::unlink(path.constData()), 0);
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("3"));
    QCOMPARE(config.ReadPrefs(), QByteArray("X=3\n"));
    // The good file is removed and the pipe put back; the new failure is logged again, for two
    // lines in all.
    QCOMPARE(::unlink(path.constData()), 0);
    QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("4"));
    QCOMPARE(log.Lines().size(), 2);
}

void TestSupPrefs::leftoversGoAtTheNextSave_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Neighbour>("kind");
    QTest::addColumn<bool>("removed");
    // The suffix follows the preferences file's own name. A save's temporary file is named so
    // that no person would name a file of their own like it; an older version's has six random
    // letters and digits, which is taken for one only when it mixes all three kinds.
    QTest::newRow("temporary file of a killed save") << ".saving-Ab3dE9" << Neighbour::File << true;
    QTest::newRow("temporary file of an older version") << ".q0Z9xW" << Neighbour::File << true;
    QTest::newRow("temporary file still being written")
        << ".saving-Ab3dE8" << Neighbour::LockedFile << false;
    QTest::newRow("a person's backup") << ".backup" << Neighbour::File << false;
    QTest::newRow("a person's numbered copy") << ".copy01" << Neighbour::File << false;
    QTest::newRow("a longer suffix") << ".saving-Ab3dE9x" << Neighbour::File << false;
    QTest::newRow("a suffix with other characters") << ".saving-Ab-dE9" << Neighbour::File << false;
    QTest::newRow("another file's temporary file")
        << "/../other.prefs.saving-Ab3dE9" << Neighbour::File << false;
    QTest::newRow("a folder of that name") << ".saving-F0ld3r" << Neighbour::Folder << false;
    QTest::newRow("a link of that name") << ".saving-L1nk99" << Neighbour::Link << false;
}

// A save killed between the making of its temporary file and the rename leaves the temporary
// file behind; the next save that works removes it, and nothing else.
void TestSupPrefs::leftoversGoAtTheNextSave()
{
    QFETCH(QString, suffix);
    QFETCH(Neighbour, kind);
    QFETCH(bool, removed);
    TempConfigFolder config;
    QVERIFY(config.WritePrefs("X=1\n"));
    // cleanPath resolves PrefsFile + "/../other.prefs.saving-Ab3dE9" to a file of that name beside
    // the preferences file, one with another file's prefix.
    const QString neighbour = QDir::cleanPath(config.PrefsFile() + suffix);
    const QByteArray path = QFile::encodeName(neighbour);
    // -1 means no descriptor is open. The guard closes it at any exit, which also releases the
    // lock.
    int locked = -1;
    const auto unlock = qScopeGuard([&locked] {
        if (locked >= 0)
            ::close(locked);
    });
    switch (kind) {
    case Neighbour::File:
    case Neighbour::LockedFile: {
        QFile file(neighbour);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("X=0\n") == 4);
        file.close();
        if (kind == Neighbour::LockedFile) {
            // Another save of the same file, in the middle of its write.
            locked = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(locked >= 0 && ::flock(locked, LOCK_EX) == 0);
        }
        break;
    }
    case Neighbour::Folder:
        QVERIFY(QDir().mkpath(neighbour));
        break;
    case Neighbour::Link:
        // The target "../somewhere" need not exist.
        QCOMPARE(::symlink("../somewhere", path.constData()), 0);
        break;
    }
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("2"));
    QCOMPARE(config.ReadPrefs(), QByteArray("X=2\n"));
    struct stat info = {};
    // lstat checks the entry itself, so a kept link counts as present even though its target is
    // missing.
    QCOMPARE(::lstat(path.constData(), &info) != 0, removed);
}

void TestSupPrefs::nothingWrittenThroughAnotherUsersPath_data()
{
    QTest::addColumn<Foreign>("foreign");
    QTest::addColumn<bool>("written");
    QTest::newRow("configuration folder of another user") << Foreign::ConfigFolder << false;
    QTest::newRow("Larkspan folder of another user") << Foreign::LarkspanFolder << false;
    QTest::newRow("the file a link of another user to a root-only file")
        << Foreign::FileIsLink << false;
    QTest::newRow("the Larkspan folder a link of another user to a root-only folder")
        << Foreign::LarkspanIsLink << false;
    QTest::newRow("a link of one's own is followed") << Foreign::OwnLinkFollowed << true;
}

// Run as root with a user's settings folder, a save must not write as root where that user can
// point it; a link that root made itself is followed as before.
void TestSupPrefs::nothingWrittenThroughAnotherUsersPath()
{
    QFETCH(Foreign, foreign);
    QFETCH(bool, written);
    if (::geteuid() != 0)
        QSKIP("only root can make files that belong to another user");
    TempConfigFolder config;
    // A root-only file elsewhere, and a folder holding one, that a link may point at.
    const QString secretFolder = config.Root() + QStringLiteral("/secret");
    const QString secret = secretFolder + QStringLiteral("/shadow.prefs");
    QVERIFY(QDir().mkpath(secretFolder));
    QFile secretFile(secret);
    QVERIFY(secretFile.open(QIODevice::WriteOnly) && secretFile.write("X=1\n") == 4);
    secretFile.close();
    // Modes 0600 and 0700 let only root read the file or enter the folder.
    QVERIFY(SetMode(secret, 0600) && SetMode(secretFolder, 0700));
    QVERIFY(QDir().mkpath(config.Path()));
    // Hands a path to kNobodyId without following links.
    const auto own = [](const QString &path) {
        return ::lchown(QFile::encodeName(path).constData(), kNobodyId, kNobodyId) == 0;
    };
    const auto link = [](const QString &target, const QString &at) {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData())
               == 0;
    };
    // mirror is a copy named like the preferences file inside secretFolder. Through a link at
    // PrefsFolder, a save would find an existing file there to overwrite.
    const QString mirror =
        secretFolder + QStringLiteral("/") + QFileInfo(config.PrefsFile()).fileName();
    switch (foreign) {
    case Foreign::ConfigFolder:
        QVERIFY(config.WritePrefs("X=1\n"));
        // All three levels belong to nobody, so that user controls the whole path.
        QVERIFY(own(config.Path()) && own(config.PrefsFolder()) && own(config.PrefsFile()));
        break;
    case Foreign::LarkspanFolder:
        QVERIFY(config.WritePrefs("X=1\n"));
        QVERIFY(own(config.PrefsFolder()) && own(config.PrefsFile()));
        break;
    case Foreign::FileIsLink:
        QVERIFY(QDir().mkpath(config.PrefsFolder()));
        // lchown makes nobody the owner of the link, while the secret it points at stays root's.
        QVERIFY(link(secret, config.PrefsFile()) && own(config.PrefsFile()));
        break;
    case Foreign::LarkspanIsLink:
        QVERIFY(QFile::copy(secret, mirror) && SetMode(mirror, 0600));
        QVERIFY(link(secretFolder, config.PrefsFolder()) && own(config.PrefsFolder()));
        break;
    case Foreign::OwnLinkFollowed:
        QVERIFY(QDir().mkpath(config.PrefsFolder()));
        // The link stays root's own, so following it is expected.
        QVERIFY(link(secret, config.PrefsFile()));
        break;
    }
    // Taken after setup; the recorder made next starts with an empty list.
    const QString before = Snapshot(config.Root());
    LogRecorder log;
    SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("2"));
    if (written) {
        QFile target(secret);
        QVERIFY(target.open(QIODevice::ReadOnly));
        // The save went through the link into the secret file.
        QCOMPARE(target.readAll(), QByteArray("X=2\n"));
        QVERIFY2(QFileInfo(config.PrefsFile()).isSymLink(), "the link stays a link");
        QCOMPARE(log.Lines(), QStringList());
    } else {
        // Nothing below Root changed, the secret file included, and the refused save is logged
        // exactly once.
        QCOMPARE(Snapshot(config.Root()), before);
        QCOMPARE(log.Lines().size(), 1);
    }
}

// Builds main without a GUI application object and runs every private slot of TestSupPrefs.
QTEST_GUILESS_MAIN(TestSupPrefs)
#include "tst_sup_prefs.moc"
