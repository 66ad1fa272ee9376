// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The program's one menu bar: the File, Edit and Help menus and their actions, owned by the
// application object for the whole run. A QMenuBar widget cannot live in two windows, so each
// calculator window shows these same menus and actions in a QMenuBar of its own (InstallInto); a
// change of an action's enabled state is therefore seen everywhere. The bar serves the Edit items
// itself; the window connects its commands to the other items, the application connects Quit.
// Each item's objectName is its name, for screen readers and tests.
class MenuBar1 : public QObject
{
    Q_OBJECT
public:
    // Built by the application object, after its translations are in place.
    MenuBar1();
    ~MenuBar1() override;

    // The application's menu bar; null before the application object made it.
    static MenuBar1 *Instance();

    void InstallInto(QMenuBar *bar) const;

    // The items, made once and never replaced; each window connects its commands to them.

    QMenu *FileMenu = nullptr;
    QAction *FileQuit = nullptr;
    QAction *FileAbout = nullptr;
    QAction *miCalculate = nullptr;
    QAction *miClear = nullptr;
    QAction *miLaunch = nullptr;

    QMenu *EditMenu = nullptr;
    QAction *EditUndo = nullptr;
    QAction *EditCut = nullptr;
    QAction *EditCopy = nullptr;
    QAction *EditPaste = nullptr;
    QAction *EditClear = nullptr;
    QAction *EditSelectAll = nullptr;

    QMenu *miHelp = nullptr;
    QAction *miManual = nullptr;

private Q_SLOTS:
    // The Edit items act on the focused field; they are enabled where they can act.
    void UpdateEditItems();

private:
    QMenu *AddMenu(const char *name, const QString &text);
    QAction *AddItem(QMenu *menu, const char *name, const QString &text,
                     const QKeySequence &shortcut);
    void AddSeparator(QMenu *menu, const char *name);
    void ConnectEditItems();

    QList<QMenu *> m_menus;
};
