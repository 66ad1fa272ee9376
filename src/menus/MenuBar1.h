// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The program's one menu bar: the File, Edit and Help menus and their actions, built once and
// kept for the run. A QMenuBar widget cannot live in two windows, so each calculator window shows
// these same menus and actions in a QMenuBar of its own (InstallInto); a change of an action's
// enabled state is therefore seen everywhere.
class MenuBar1 : public QObject
{
    Q_OBJECT
public:
    MenuBar1();
    ~MenuBar1() override;

    // The title items and the menus, in bar order.
    QList<QMenu *> Menus() const { return m_menus; }
    // Finds an item (or a menu's title item) by its name anywhere in the bar.
    QAction *Item(const QString &name) const;
    QMenu *Menu(const QString &titleName) const;
    void InstallInto(QMenuBar *bar) const;

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    QMenu *AddTitle(const QString &name, const QString &text);
    QAction *AddItem(const QString &menuName, const QString &name, const QString &text,
                     const QString &shortcut = QString());
    QAction *AddSeparator(const QString &menuName, const QString &name);
    void ConnectEditItems();
    void UpdateEditItems();

    QList<QMenu *> m_menus;
};

// The single menu bar, built on first use.
class MenuBar1 *MenuBar1();
// Deletes the menu bar; for the application object's destructor.
void DestroyMenuBar1();
