// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopCalculator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

// GIO reads XDG_DATA_DIRS, XDG_DATA_HOME and XDG_CURRENT_DESKTOP once per process and keeps the
// entries it found, so every scenario runs in a fresh copy of this binary: the parent lays out
// the desktop entries in a temporary folder, the child launches and prints what it got.

namespace {

// Set in the child: how many times to launch.
constexpr char kLaunchesVariable[] = "QUORRIL_LAUNCHER_LAUNCHES";
// Read by the fake calculator: the file it appends the name of its entry to.
constexpr char kMarkerVariable[] = "QUORRIL_LAUNCH_MARKER";
// Set in the child: also tell whether GIO is loaded, before the first launch and after the last.
constexpr char kReportGioVariable[] = "QUORRIL_LAUNCHER_REPORT_GIO";

QString FixturePath(const QString &relative)
{
    return QStringLiteral(QUORRIL_SOURCE_DIR "/tests/fixtures/launcher/") + relative;
}

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QString OutcomeName(CalculatorLaunch::Outcome outcome)
{
    switch (outcome) {
    case CalculatorLaunch::Outcome::Launched:
        return QStringLiteral("Launched");
    case CalculatorLaunch::Outcome::NotFound:
        return QStringLiteral("NotFound");
    case CalculatorLaunch::Outcome::Failed:
        return QStringLiteral("Failed");
    }
    return QStringLiteral("?");
}

// GIO costs every start its loading, so it must be in memory only once a launch has needed it.
QString GioState()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("maps unreadable");
    return maps.readAll().contains("/libgio-2.0.so") ? QStringLiteral("gio\tloaded")
                                                     : QStringLiteral("gio\tnot loaded");
}

// This process's children, from /proc: those still running and those exited but not reaped.
struct Children
{
    int running = 0;
    int zombies = 0;
};

Children CountChildren()
{
    Children children;
    const QString self = QString::number(getpid());
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ...": comm may hold blanks and parentheses.
        const QString line = QString::fromUtf8(stat.readAll());
        const QStringList fields =
            line.mid(line.lastIndexOf(u')') + 1).split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 2 || fields.at(1) != self)
            continue;
        if (fields.at(0) == QStringLiteral("Z"))
            ++children.zombies;
        else
            ++children.running;
    }
    return children;
}

// The child's side: launch, let the event loop run as in the program, then count the children
// that nobody reaped. Prints one "outcome<TAB>folder<TAB>code" line per launch, then the count;
// when asked, whether GIO is loaded comes first and after the launches.
int RunScenario(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const bool reportGio = qEnvironmentVariableIsSet(kReportGioVariable);
    if (reportGio)
        out << GioState() << '\n';
    const int launches = qEnvironmentVariableIntValue(kLaunchesVariable);
    int launched = 0;
    for (int i = 0; i < launches; ++i) {
        const CalculatorLaunch launch = LaunchDesktopCalculator();
        if (launch.outcome == CalculatorLaunch::Outcome::Launched)
            ++launched;
        out << OutcomeName(launch.outcome) << '\t' << launch.searchedFolder << '\t'
            << launch.errorCode << '\n';
    }
    if (reportGio)
        out << GioState() << '\n';
    // Wait until every fake calculator has run and no child of ours is still running, so that
    // one left unreaped has certainly turned into a zombie by the time it is counted.
    const QString marker = qEnvironmentVariable(kMarkerVariable);
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()
           && (ReadLines(marker).size() < launched || CountChildren().running > 0))
        QTest::qWait(20);
    QTest::qWait(100);
    out << "zombies\t" << CountChildren().zombies << '\n';
    return 0;
}

// A temporary set of XDG data folders holding copies of the fixture entries, and a fake
// calculator program that the entries start.
class LauncherSandbox
{
public:
    LauncherSandbox()
    {
        const QString program = m_dir.filePath(QStringLiteral("bin/fake-calculator"));
        QDir().mkpath(QFileInfo(program).path());
        QFile::copy(FixturePath(QStringLiteral("fake-calculator.sh")), program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_program = program;
        QDir().mkpath(m_dir.filePath(QStringLiteral("share/applications")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("home-data/applications")));
    }

    bool IsValid() const { return m_dir.isValid() && QFileInfo(m_program).isExecutable(); }
    QString Path(const QString &relative) const { return m_dir.filePath(relative); }
    // Sets a further environment variable for the child.
    void SetChildVariable(const QString &name, const QString &value)
    {
        m_childVariables.insert(name, value);
    }

    // "system/<id>.desktop" goes to the system applications folder, "user/<id>.desktop" to the
    // person's own, with the fake calculator's path filled in.
    bool Install(const QString &entry)
    {
        QFile source(FixturePath(entry));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(source.readAll());
        text.replace(QStringLiteral("@FAKE_CALCULATOR@"), m_program);
        const QString folder = entry.startsWith(QStringLiteral("user/"))
                                   ? QStringLiteral("home-data/applications/")
                                   : QStringLiteral("share/applications/");
        const QByteArray bytes = text.toUtf8();
        QFile target(m_dir.filePath(folder + QFileInfo(entry).fileName()));
        return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size();
    }

    // Runs the child with XDG_DATA_DIRS set to dataDirs (folders inside the sandbox) and returns
    // its output lines.
    QStringList Run(int launches, const QString &currentDesktop,
                    const QStringList &dataDirs = {QStringLiteral("share")})
    {
        QStringList absoluteDirs;
        for (const QString &dir : dataDirs)
            absoluteDirs << m_dir.filePath(dir);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), absoluteDirs.join(u':'));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home-data")));
        // Without a session bus no entry can be activated through it, so only the fake
        // calculators can ever start.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        env.insert(QString::fromLatin1(kMarkerVariable), MarkerPath());
        env.insert(QString::fromLatin1(kLaunchesVariable), QString::number(launches));
        if (currentDesktop.isEmpty())
            env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        else
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), currentDesktop);
        env.insert(m_childVariables);

        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit)
            return {QStringLiteral("child did not finish")};
        return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The names of the entries whose fake calculator ran, in the order they ran.
    QStringList Marks() const { return ReadLines(MarkerPath()); }

private:
    QString MarkerPath() const { return m_dir.filePath(QStringLiteral("marker")); }

    QTemporaryDir m_dir;
    QString m_program;
    QProcessEnvironment m_childVariables;
};

QString LaunchLine(const QString &outcome, const QString &folder = {}, int code = 0)
{
    return outcome + u'\t' + folder + u'\t' + QString::number(code);
}

} // namespace

class TestDesktopCalculator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesCalculator_data();
    void choosesCalculator();
    void launchesAgainEachTime();
    void handsOnNoLaunchToken();
    void reportsNotFound_data();
    void reportsNotFound();
    void reportsFailure_data();
    void reportsFailure();
    void loadsGioOnlyToLaunch();
    void reportsNotFoundWithoutGio();
};

void TestDesktopCalculator::choosesCalculator_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<QString>("expected");

    const QString z = QStringLiteral("system/z-calculator.desktop");
    QTest::newRow("desktop's own calculator before the well-known ones")
        << QStringList{QStringLiteral("system/org.gnome.Calculator.desktop"),
                       QStringLiteral("system/org.kde.kcalc.desktop")}
        << QStringLiteral("KDE") << QStringLiteral("org.kde.kcalc");
    QTest::newRow("each desktop in XDG_CURRENT_DESKTOP is asked in turn")
        << QStringList{QStringLiteral("system/org.gnome.Calculator.desktop"),
                       QStringLiteral("system/mate-calc.desktop")}
        << QStringLiteral("X-Unknown:MATE") << QStringLiteral("mate-calc");
    QTest::newRow("well-known calculator before other Calculator entries")
        << QStringList{QStringLiteral("system/b-calculator.desktop"),
                       QStringLiteral("system/galculator.desktop")}
        << QString() << QStringLiteral("galculator");
    QTest::newRow("other Calculator entries by id, other categories ignored")
        << QStringList{QStringLiteral("system/m-calculator.desktop"),
                       QStringLiteral("system/b-calculator.desktop"),
                       QStringLiteral("system/a-editor.desktop")}
        << QString() << QStringLiteral("b-calculator");
    QTest::newRow("own entry never chosen though it is a Calculator")
        << QStringList{QStringLiteral("system/com.larkspan.Quorril.desktop"), z} << QString()
        << QStringLiteral("z-calculator");
    QTest::newRow("hidden entry passed over")
        << QStringList{QStringLiteral("system/a-hidden-calculator.desktop"), z} << QString()
        << QStringLiteral("z-calculator");
    QTest::newRow("entry hidden in the person's own folder passed over")
        << QStringList{QStringLiteral("system/org.gnome.Calculator.desktop"),
                       QStringLiteral("user/org.gnome.Calculator.desktop"), z}
        << QStringLiteral("GNOME") << QStringLiteral("z-calculator");
    QTest::newRow("unreadable entry passed over")
        << QStringList{QStringLiteral("system/a-broken-calculator.desktop"), z} << QString()
        << QStringLiteral("z-calculator");
    QTest::newRow("entry whose program is missing passed over")
        << QStringList{QStringLiteral("system/a-missing-program-calculator.desktop"), z}
        << QString() << QStringLiteral("z-calculator");
    QTest::newRow("entry whose TryExec is missing passed over")
        << QStringList{QStringLiteral("system/a-missing-tryexec-calculator.desktop"), z}
        << QString() << QStringLiteral("z-calculator");
    QTest::newRow("entries not shown in this desktop passed over")
        << QStringList{QStringLiteral("system/a-elsewhere-calculator.desktop"),
                       QStringLiteral("system/a-not-in-kde-calculator.desktop"), z}
        << QStringLiteral("KDE") << QStringLiteral("z-calculator");
    QTest::newRow("NoDisplay entry still launched")
        << QStringList{QStringLiteral("system/a-nodisplay-calculator.desktop"), z} << QString()
        << QStringLiteral("a-nodisplay-calculator");
}

void TestDesktopCalculator::choosesCalculator()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, currentDesktop);
    QFETCH(QString, expected);

    LauncherSandbox sandbox;
    QVERIFY(sandbox.IsValid());
    for (const QString &entry : entries)
        QVERIFY2(sandbox.Install(entry), qPrintable(entry));

    const QStringList output = sandbox.Run(1, currentDesktop);
    QCOMPARE(output,
             QStringList({LaunchLine(QStringLiteral("Launched")), QStringLiteral("zombies\t0")}));
    QCOMPARE(sandbox.Marks(), QStringList{expected});
}

void TestDesktopCalculator::launchesAgainEachTime()
{
    LauncherSandbox sandbox;
    QVERIFY(sandbox.IsValid());
    QVERIFY(sandbox.Install(QStringLiteral("system/z-calculator.desktop")));

    const QStringList output = sandbox.Run(2, QString());
    const QString launched = LaunchLine(QStringLiteral("Launched"));
    QCOMPARE(output, QStringList({launched, launched, QStringLiteral("zombies\t0")}));
    QCOMPARE(sandbox.Marks(),
             QStringList({QStringLiteral("z-calculator"), QStringLiteral("z-calculator")}));
}

// Quorril's own launch token was spent on its window; the calculator's launch is a new one.
void TestDesktopCalculator::handsOnNoLaunchToken()
{
    LauncherSandbox sandbox;
    QVERIFY(sandbox.IsValid());
    QVERIFY(sandbox.Install(QStringLiteral("system/z-calculator.desktop")));
    sandbox.SetChildVariable(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("spent-token"));
    sandbox.SetChildVariable(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("spent_TIME42"));

    const QStringList output = sandbox.Run(1, QString());
    QCOMPARE(output,
             QStringList({LaunchLine(QStringLiteral("Launched")), QStringLiteral("zombies\t0")}));
    QCOMPARE(sandbox.Marks(), QStringList{QStringLiteral("z-calculator")});
}

void TestDesktopCalculator::reportsNotFound_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("dataDirs");
    // Inside the sandbox unless absolute.
    QTest::addColumn<QString>("expectedFolder");

    const QString share = QStringLiteral("share");
    const QString apps = QStringLiteral("share/applications");
    QTest::newRow("no entries at all") << QStringList() << QStringList{share} << apps;
    QTest::newRow("only other programs, the own entry and entries that cannot start")
        << QStringList{QStringLiteral("system/a-editor.desktop"),
                       QStringLiteral("system/com.larkspan.Quorril.desktop"),
                       QStringLiteral("system/a-hidden-calculator.desktop"),
                       QStringLiteral("system/a-missing-program-calculator.desktop"),
                       QStringLiteral("system/a-elsewhere-calculator.desktop")}
        << QStringList{share} << apps;
    QTest::newRow("first data folder that has an applications folder")
        << QStringList() << QStringList{QStringLiteral("absent"), QStringLiteral("bin"), share}
        << apps;
    QTest::newRow("no applications folder anywhere")
        << QStringList() << QStringList{QStringLiteral("absent")}
        << QStringLiteral("/usr/share/applications");
}

void TestDesktopCalculator::reportsNotFound()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, dataDirs);
    QFETCH(QString, expectedFolder);

    LauncherSandbox sandbox;
    QVERIFY(sandbox.IsValid());
    for (const QString &entry : entries)
        QVERIFY2(sandbox.Install(entry), qPrintable(entry));
    if (QDir::isRelativePath(expectedFolder))
        expectedFolder = sandbox.Path(expectedFolder);

    const QStringList output = sandbox.Run(1, QString(), dataDirs);
    QCOMPARE(output, QStringList({LaunchLine(QStringLiteral("NotFound"), expectedFolder),
                                  QStringLiteral("zombies\t0")}));
    QCOMPARE(sandbox.Marks(), QStringList());
}

void TestDesktopCalculator::reportsFailure_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("expectedCode");

    // GLib's G_SPAWN_ERROR_CHDIR: the entry's working folder does not exist.
    QTest::newRow("GIO's error code passed on")
        << QStringLiteral("system/a-unstartable-calculator.desktop") << 2;
    // Without a session bus GIO can only spawn, and fails with G_IO_ERROR_FAILED, which is 0.
    QTest::newRow("GIO's code 0 replaced by a non-zero one")
        << QStringLiteral("system/a-bus-only-calculator.desktop") << -1;
}

void TestDesktopCalculator::reportsFailure()
{
    QFETCH(QString, entry);
    QFETCH(int, expectedCode);

    LauncherSandbox sandbox;
    QVERIFY(sandbox.IsValid());
    QVERIFY(sandbox.Install(entry));
    // A failed launch is reported, not covered up by starting the next calculator.
    QVERIFY(sandbox.Install(QStringLiteral("system/z-calculator.desktop")));

    const QStringList output = sandbox.Run(1, QString());
    QCOMPARE(output, QStringList({LaunchLine(QStringLiteral("Failed"), QString(), expectedCode),
                                  QStringLiteral("zombies\t0")}));
    QCOMPARE(sandbox.Marks(), QStringList());
}

void TestDesktopCalculator::loadsGioOnlyToLaunch()
{
    LauncherSandbox sandbox;
    QVERIFY(sandbox.IsValid());
    QVERIFY(sandbox.Install(QStringLiteral("system/z-calculator.desktop")));
    sandbox.SetChildVariable(QString::fromLatin1(kReportGioVariable), QStringLiteral("1"));

    const QStringList output = sandbox.Run(1, QString());
    QCOMPARE(output,
             QStringList({QStringLiteral("gio\tnot loaded"), LaunchLine(QStringLiteral("Launched")),
                          QStringLiteral("gio\tloaded"), QStringLiteral("zombies\t0")}));
    QCOMPARE(sandbox.Marks(), QStringList{QStringLiteral("z-calculator")});
}

void TestDesktopCalculator::reportsNotFoundWithoutGio()
{
    LauncherSandbox sandbox;
    QVERIFY(sandbox.IsValid());
    QVERIFY(sandbox.Install(QStringLiteral("system/z-calculator.desktop")));
    // Found before the real GIO and not a library at all, so loading GIO fails.
    const QString libraries = sandbox.Path(QStringLiteral("lib"));
    QVERIFY(QDir().mkpath(libraries));
    QFile broken(libraries + QStringLiteral("/libgio-2.0.so.0"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    QVERIFY(broken.write("not a library\n") > 0);
    broken.close();
    sandbox.SetChildVariable(QStringLiteral("LD_LIBRARY_PATH"), libraries);

    // Twice, so that the second launch meets the failure kept from the first.
    const QString notFound =
        LaunchLine(QStringLiteral("NotFound"), sandbox.Path(QStringLiteral("share/applications")));
    const QStringList output = sandbox.Run(2, QString());
    QCOMPARE(output, QStringList({notFound, notFound, QStringLiteral("zombies\t0")}));
    QCOMPARE(sandbox.Marks(), QStringList());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kLaunchesVariable))
        return RunScenario(argc, argv);
    QCoreApplication app(argc, argv);
    TestDesktopCalculator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_calculator.moc"
