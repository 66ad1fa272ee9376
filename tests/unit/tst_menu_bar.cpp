// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar as the window shows it, the enabling of Calculate and Clear, and the commands.
#include "AppTestMain.h"
#include "ButtonRuleRows.h"
#include "TempConfigFolder.h"
#include "UrlRecorder.h"

#include "calc/MainWindow.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/NotifyWindow.h"
#include "menus/MenuBar1.h"
#include "prefs/SupPrefs.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {
// Turns an action into "name|text|shortcut", for example "FileQuit|&Quit|Ctrl+Q". PortableText
// keeps the shortcut spelling independent of platform and locale, a menu title has no shortcut and
// so ends in "|", and a separator becomes "name|-".
QString Describe(QAction *action)
{
    if (action->isSeparator())
        return action->objectName() + QStringLiteral("|-");
    return QStringList{action->objectName(), action->text(),
                       action->shortcut().toString(QKeySequence::PortableText)}
        .join(u'|');
}
} // namespace

// Unlike the main window test, this class keeps one configuration folder for all its tests. The
// URL recorder's list is emptied after each test, so every check sees only its own opened links.
class TestMenuBar : public QObject
{
    Q_OBJECT

    TempConfigFolder m_config;
    UrlRecorder m_urls;

    // Unlike the main window test's helper, this one leaves the stored preferences as they are.
    MainWindow *Window()
    {
        auto *window = MainWindow::Instance();
        window->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
        return window;
    }

private Q_SLOTS:
    void cleanup()
    {
        CloseAllWindows();
        m_urls.opened.clear();
    }

    void theWindowShowsTheWholeBar_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "FileMenu|&File|"
                              << QStringList{"FileQuit|&Quit|Ctrl+Q",
                                             "FileAbout|About|",
                                             "miCalculate|Calculate|",
                                             "miClear|Clear|",
                                             "UntitledSeparator|-",
                                             "miLaunch|Launch Calculator app|Ctrl+L"};
        QTest::newRow("Edit") << "EditMenu|&Edit|"
                              << QStringList{
                                     "EditUndo|&Undo|Ctrl+Z",   "UntitledMenu1|-",
                                     "EditCut|Cu&t|Ctrl+X",     "EditCopy|&Copy|Ctrl+C",
                                     "EditPaste|&Paste|Ctrl+V", "EditClear|&Delete|",
                                     "UntitledMenu0|-",         "EditSelectAll|Select &All|Ctrl+A"};
        QTest::newRow("Help") << "miHelp|Help|" << QStringList{"miManual|User manual|"};
    }
    void theWindowShowsTheWholeBar()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        const QList<QAction *> titles = Window()->menuBar()->actions();
        QCOMPARE(titles.size(), 3);
        // The data tag picks the title's position, so for example the "Edit" row inspects the
        // second title.
        const qsizetype position =
            QStringList{"File", "Edit", "Help"}.indexOf(QTest::currentDataTag());
        QAction *titleAction = titles.at(position);
        QCOMPARE(Describe(titleAction), title);
        QStringList shown;
        // Each item must be visible, and separators are included in order, so a missing or extra
        // separator fails the row.
        for (QAction *item : titleAction->menu()->actions()) {
            QVERIFY(item->isVisible());
            shown << Describe(item);
        }
        QCOMPARE(shown, items);
    }

    void specialItemsCarryTheirRoles()
    {
        // Qt uses the About and Quit roles to place these items in the platform's own application
        // menu. Calculate's NoRole keeps it in the File menu.
        QCOMPARE(MenuBar1::Instance()->FileAbout->menuRole(), QAction::AboutRole);
        QCOMPARE(MenuBar1::Instance()->FileQuit->menuRole(), QAction::QuitRole);
        QCOMPARE(MenuBar1::Instance()->miCalculate->menuRole(), QAction::NoRole);
    }

    void everyWindowSharesTheSameItems()
    {
        auto *first = Window();
        QAction *calculate = MenuBar1::Instance()->miCalculate;
        // The check compares the QAction pointer itself, so it shows that a window built after the
        // first one's deletion reuses the same shared action rather than a copy.
        const auto shows = [calculate](MainWindow *window) {
            return window->menuBar()->actions().constFirst()->menu()->actions().contains(calculate);
        };
        QVERIFY(shows(first));
        first->close();
        FlushDeletes();
        QVERIFY(shows(Window()));
    }

    void fileMenuOpensWithCalculateAndClearCurrent_data() { AddButtonRuleRows(); }
    void fileMenuOpensWithCalculateAndClearCurrent()
    {
        QFETCH(QString, percent);
        QFETCH(QString, value);
        QFETCH(bool, calculate);
        QFETCH(bool, clear);
        auto *window = Window();
        {
            // Change the fields without their change handlers, so only the menu's opening can
            // bring the items up to date.
            const QSignalBlocker percentBlocker(Find<QLineEdit>(window, "edPercent"));
            const QSignalBlocker valueBlocker(Find<QLineEdit>(window, "edValue"));
            Find<QLineEdit>(window, "edPercent")->setText(percent);
            Find<QLineEdit>(window, "edValue")->setText(value);
        }
        // Each item is first set to the opposite of its expected state, so the comparison passes
        // only if aboutToShow recomputes it.
        MenuBar1::Instance()->miCalculate->setEnabled(!calculate);
        MenuBar1::Instance()->miClear->setEnabled(!clear);
        // Emitting the signal directly runs the menu's update without opening the popup.
        Q_EMIT MenuBar1::Instance()->FileMenu->aboutToShow();
        QCOMPARE(MenuBar1::Instance()->miCalculate->isEnabled(), calculate);
        QCOMPARE(MenuBar1::Instance()->miClear->isEnabled(), clear);
        QVERIFY2(MenuBar1::Instance()->miLaunch->isEnabled(), "Launch is never disabled");
    }

    void userManualOpensInTheBrowser()
    {
        Window();
        MenuBar1::Instance()->miManual->trigger();
        // The recorder captures the link instead of opening a browser, so the exact address can be
        // compared.
        QCOMPARE(m_urls.opened,
                 QStringList{QStringLiteral("https://www.larkspan.com/quorril/index.html")});
    }

    void aboutOpensTheAboutWindow()
    {
        Window();
        MenuBar1::Instance()->FileAbout->trigger();
        auto *about = AboutWindow::Instance();
        QVERIFY(about->isVisible());
        QVERIFY(about->isModal());
    }

    void launchWithoutACalculatorTellsWhereItLooked()
    {
        // The test sandbox has no desktop entries at all.
        Window();
        MenuBar1::Instance()->miLaunch->trigger();
        auto *message = NotifyWindow::Instance();
        QVERIFY(message->isVisible());
        QVERIFY(Find<QLabel>(message, "stMsg")
                    ->text()
                    .startsWith(QStringLiteral(
                        "The application Calculator.app does not exist in the folder /")));
        // The message is dismissed so that cleanup starts from no open dialog.
        Find<QPushButton>(message, "btnOk")->click();
    }

    void editItemsActOnTheFocusedField()
    {
        auto *window = Window();
        Find<QLineEdit>(window, "edValue")->setText(QStringLiteral("119.99"));
        Find<QLineEdit>(window, "edValue")->setFocus();
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(window, "edValue"));
        // The Edit items are recomputed on opening. With no selection in the focused field, Cut is
        // off.
        Q_EMIT MenuBar1::Instance()->EditMenu->aboutToShow();
        QVERIFY(MenuBar1::Instance()->EditSelectAll->isEnabled());
        QVERIFY(!MenuBar1::Instance()->EditCut->isEnabled());

        MenuBar1::Instance()->EditSelectAll->trigger();
        Q_EMIT MenuBar1::Instance()->EditMenu->aboutToShow();
        // After Select All there is a selection, so Cut is on. Cutting empties the field and puts
        // "119.99" on the clipboard.
        QVERIFY(MenuBar1::Instance()->EditCut->isEnabled());
        MenuBar1::Instance()->EditCut->trigger();
        QVERIFY(Find<QLineEdit>(window, "edValue")->text().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("119.99"));

        Find<QLineEdit>(window, "edPercent")->clear();
        Find<QLineEdit>(window, "edPercent")->setFocus();
        Q_EMIT MenuBar1::Instance()->EditMenu->aboutToShow();
        // The paste lands in the focused, just-cleared percent field. The following Undo reverts
        // that paste, leaving the field empty again.
        MenuBar1::Instance()->EditPaste->trigger();
        QCOMPARE(Find<QLineEdit>(window, "edPercent")->text(), QStringLiteral("119.99"));
        Q_EMIT MenuBar1::Instance()->EditMenu->aboutToShow();
        MenuBar1::Instance()->EditUndo->trigger();
        QVERIFY(Find<QLineEdit>(window, "edPercent")->text().isEmpty());
    }

    void quitClosesTheWindowAndEndsTheLoop()
    {
        auto *window = Window();
        Find<QLineEdit>(window, "edPercent")->setText(QStringLiteral("42"));
        QPointer<QWidget> watched = window;
        // The zero-delay timer fires Quit inside the event loop that exec starts, so exec can
        // return its exit code of 0.
        QTimer::singleShot(0, MenuBar1::Instance()->FileQuit, &QAction::trigger);
        QCOMPARE(QCoreApplication::exec(), 0);
        FlushDeletes();
        QVERIFY(watched.isNull());
        // The percent typed before quitting is found saved as "What", so quitting stores the
        // fields.
        QCOMPARE(SupPrefs::GetPref(QStringLiteral("What")), QStringLiteral("42"));
    }
};

QUORRIL_APP_TEST_MAIN(TestMenuBar)
#include "tst_menu_bar.moc"
