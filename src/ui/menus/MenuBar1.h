// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The program's one menu bar: the File, Edit and Help menus and their actions, built once and
// kept for the run. A QMenuBar widget cannot live in two windows, so each calculator window shows
// these same menus and actions in a QMenuBar of its own (InstallInto); a change of an action's
// enabled state is therefore seen everywhere. The bar serves no command of its own but the Edit
// items; the window routes the others, start-up connects Quit.
class MenuBar1 : public QObject
{
    Q_OBJECT
public:
    MenuBar1();
    ~MenuBar1() override;

    // Finds an item (or a menu's title item) by its name anywhere in the bar.
    QAction *Item(QLatin1StringView name) const;
    void InstallInto(QMenuBar *bar) const;

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    QMenu *AddTitle(QLatin1StringView name, const QString &text);
    QAction *AddItem(QLatin1StringView menuName, QLatin1StringView name, const QString &text,
                     const QString &shortcut = QString());
    QAction *AddSeparator(QLatin1StringView menuName, QLatin1StringView name);
    QMenu *Menu(QLatin1StringView titleName) const;
    void ConnectEditItems();
    void UpdateEditItems();

    QList<QMenu *> m_menus;
};

// The single menu bar, built on first use.
class MenuBar1 *MenuBar1();
// Deletes the menu bar; for the application object's destructor.
void DestroyMenuBar1();
