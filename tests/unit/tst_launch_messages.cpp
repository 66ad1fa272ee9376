// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// What the person reads when the desktop's calculator cannot be started: the message window with
// the exact wording and the platform's error code. (The message for a missing calculator is
// checked by the menu bar test; the desktop's entries are read once per process, so this case
// has a process of its own.)
#include "AppTestMain.h"
#include "TempConfigFolder.h"

#include "calc/MainWindow.h"
#include "dialogs/NotifyWindow.h"
#include "menus/MenuBar1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestLaunchMessages : public QObject
{
    Q_OBJECT

    TempConfigFolder m_config;

private Q_SLOTS:
    void launchFailureNamesTheErrorCode()
    {
        // An entry whose working folder is missing: the desktop cannot start it (GLib's "chdir"
        // spawn error, code 2).
        MainWindow::Instance();
        QCOMPARE(MenuBar1::Instance()->miLaunch->isEnabled(), true);
        MenuBar1::Instance()->miLaunch->trigger();
        auto *message = NotifyWindow::Instance();
        QVERIFY(message->isVisible());
        QCOMPARE(message->windowTitle(), QStringLiteral("Quorril"));
        QCOMPARE(Find<QLabel>(message, "stMsg")->text(),
                 QStringLiteral("Unable to launch Calculator application (error 2)"));
        Find<QPushButton>(message, "btnOk")->click();
        FlushDeletes();

        // Each command tries again and reports again, in a fresh window.
        MenuBar1::Instance()->miLaunch->trigger();
        QVERIFY(NotifyWindow::Instance() != message);
        QCOMPARE(Find<QLabel>(NotifyWindow::Instance(), "stMsg")->text(),
                 QStringLiteral("Unable to launch Calculator application (error 2)"));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir data;
    const QString applications = data.path() + QStringLiteral("/applications");
    QDir().mkpath(applications);
    QFile entry(applications + QStringLiteral("/x-unstartable-calculator.desktop"));
    if (!entry.open(QIODevice::WriteOnly))
        return 1;
    entry.write("[Desktop Entry]\nType=Application\nName=Unstartable\nExec=/bin/true\n"
                "Path=/nonexistent/quorril-test\nCategories=Utility;Calculator;\n");
    entry.close();
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path() + QStringLiteral("/home")));

    return RunAppTest<TestLaunchMessages>(argc, argv);
}

#include "tst_launch_messages.moc"
