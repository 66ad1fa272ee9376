// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the menu bar: finding items, routing the commands, enabling Calculate and
// Clear.
#include "calc/MainWindow.h"

#include "calculation/ButtonRule.h"
#include "dialogs/AboutWindow.h"
#include "menus/DoHelp.h"
#include "menus/FindMenuItem.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

QAction *MainWindow::MenuItem(QLatin1StringView name) const
{
    return FindMenuItem(menuBar()->actions(), name);
}

void MainWindow::AddMenuHandlers(class MainWindow *target)
{
    // The actions are shared by every window; binding to `target` disconnects them when it goes.
    const auto route = [this, target](QLatin1StringView name, bool (MainWindow::*handler)()) {
        connect(MenuItem(name), &QAction::triggered, target,
                [target, handler] { (target->*handler)(); });
    };
    route(MenuItemNames::FileAbout, &MainWindow::FileAbout_Action);
    route(MenuItemNames::miCalculate, &MainWindow::_miCalculate_Action);
    route(MenuItemNames::miClear, &MainWindow::_miClear_Action);
    route(MenuItemNames::miLaunch, &MainWindow::_miLaunch_Action);
    route(MenuItemNames::miManual, &MainWindow::_miManual_Action);

    // Calculate and Clear must be current whenever the File menu opens.
    connect(FileMenu()->menu(), &QMenu::aboutToShow, target, [target] {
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
    miCalculate()->setEnabled(CanCalculate(edPercent()->text(), edValue()->text()));
    miClear()->setEnabled(CanClear(edPercent()->text(), edValue()->text()));
}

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
