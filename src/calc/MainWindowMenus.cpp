// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the menu bar: finding items, routing the commands, enabling Calculate and
// Clear.
#include "calc/MainWindow.h"

#include "dialogs/AboutWindow.h"
#include "menus/DoHelp.h"
#include "menus/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

// Searches the menu bar's titles and one level of their items by object name, returning the first
// match or nullptr.
QAction *MainWindow::MenuItem(const char *name) const
{
    // Names are compared exactly, case included.
    const QString wanted = QString::fromLatin1(name);
    const QList<QAction *> titles = menuBar()->actions();
    for (QAction *title : titles) {
        if (title->objectName() == wanted)
            return title;
        // A title without a menu can only match by its own name.
        if (title->menu() == nullptr)
            continue;
        const QList<QAction *> items = title->menu()->actions();
        for (QAction *item : items) {
            if (item->objectName() == wanted)
                return item;
        }
    }
    return nullptr;
}

// clang-format off
QAction *MainWindow::miHelp() const { return MenuItem("miHelp"); }
// Each accessor runs a fresh MenuItem lookup on every call, so an action whose object name differs
// gives nullptr.
QAction *MainWindow::miManual() const { return MenuItem("miManual"); }
QAction *MainWindow::EditMenu() const { return MenuItem("EditMenu"); }
QAction *MainWindow::EditSelectAll() const { return MenuItem("EditSelectAll"); }
QAction *MainWindow::UntitledMenu0() const { return MenuItem("UntitledMenu0"); }
QAction *MainWindow::EditClear() const { return MenuItem("EditClear"); }
QAction *MainWindow::EditPaste() const { return MenuItem("EditPaste"); }
QAction *MainWindow::EditCopy() const { return MenuItem("EditCopy"); }
QAction *MainWindow::EditCut() const { return MenuItem("EditCut"); }
QAction *MainWindow::UntitledMenu1() const { return MenuItem("UntitledMenu1"); }
QAction *MainWindow::EditUndo() const { return MenuItem("EditUndo"); }
QAction *MainWindow::FileMenu() const { return MenuItem("FileMenu"); }
QAction *MainWindow::miLaunch() const { return MenuItem("miLaunch"); }
QAction *MainWindow::UntitledSeparator() const { return MenuItem("UntitledSeparator"); }
QAction *MainWindow::miClear() const { return MenuItem("miClear"); }
QAction *MainWindow::miCalculate() const { return MenuItem("miCalculate"); }
QAction *MainWindow::FileAbout() const { return MenuItem("FileAbout"); }
QAction *MainWindow::FileQuit() const { return MenuItem("FileQuit"); }
// clang-format on

void MainWindow::AddMenuHandlers(class MainWindow *target)
{
    // The actions are shared by every window; binding to `target` disconnects them when it goes.
    const auto route = [this, target](const char *name, bool (MainWindow::*handler)()) {
        // The handler's bool result is dropped; only the call matters here.
        connect(MenuItem(name), &QAction::triggered, target,
                [target, handler] { (target->*handler)(); });
    };
    // Five commands are routed here; the other named items get no handler from this method.
    route("FileAbout", &MainWindow::FileAbout_Action);
    route("miCalculate", &MainWindow::_miCalculate_Action);
    route("miClear", &MainWindow::_miClear_Action);
    route("miLaunch", &MainWindow::_miLaunch_Action);
    route("miManual", &MainWindow::_miManual_Action);

    // Calculate and Clear must be current whenever the File menu opens.
    connect(FileMenu()->menu(), &QMenu::aboutToShow, target, [target] {
        // The general update runs first; when a field has focus its own hook runs too, and each
        // path ends in HandleMenuStatus, so the state is worked out once or twice.
        target->Event_EnableMenuItems();
        QWidget *focused = QApplication::focusWidget();
        if (focused == target->edPercent())
            target->edPercent_EnableMenuItems(target->edPercent());
        else if (focused == target->edValue())
            target->edValue_EnableMenuItems(target->edValue());
    });
}

void MainWindow::Event_EnableMenuItems()
{
    HandleMenuStatus();
}

// The field argument is ignored; both field hooks and the general hook share HandleMenuStatus.
void MainWindow::edPercent_EnableMenuItems(QLineEdit * /*field*/)
{
    HandleMenuStatus();
}

void MainWindow::edValue_EnableMenuItems(QLineEdit * /*field*/)
{
    HandleMenuStatus();
}

void MainWindow::HandleMenuStatus()
{
    // Calculate needs both fields filled and Clear needs either: with percent "17.5" and value
    // empty, Calculate is disabled and Clear enabled.
    const bool percentFilled = !edPercent()->text().isEmpty();
    miCalculate()->setEnabled(percentFilled && !edValue()->text().isEmpty());
    miClear()->setEnabled(percentFilled || !edValue()->text().isEmpty());
}

// Each action returns true to report the command as handled.
bool MainWindow::FileAbout_Action()
{
    AboutWindow()->ShowModal();
    return true;
}

bool MainWindow::_miCalculate_Action()
{
    Calc();
    return true;
}

bool MainWindow::_miClear_Action()
{
    ClearFields();
    return true;
}

bool MainWindow::_miLaunch_Action()
{
    LaunchCalcApp();
    return true;
}

bool MainWindow::_miManual_Action()
{
    DoHelp();
    return true;
}
