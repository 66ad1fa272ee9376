// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/MenuBar1.h"

#include "menus/FindMenuItem.h"
#include "menus/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {
QLineEdit *FocusedField()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}
} // namespace

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
    Untitled2();
    ConnectEditItems();
}

MenuBar1::~MenuBar1()
{
    qDeleteAll(m_menus);
}

QAction *MenuBar1::Item(QLatin1StringView name) const
{
    QList<QAction *> titleItems;
    for (QMenu *menu : m_menus)
        titleItems.append(menu->menuAction());
    return FindMenuItem(titleItems, name);
}

QMenu *MenuBar1::Menu(QLatin1StringView titleName) const
{
    for (QMenu *menu : m_menus) {
        if (menu->objectName() == titleName)
            return menu;
    }
    return nullptr;
}

void MenuBar1::InstallInto(QMenuBar *bar) const
{
    for (QMenu *menu : m_menus)
        bar->addMenu(menu);
}

void MenuBar1::Untitled0()
{
    using namespace MenuItemNames;
    AddTitle(FileMenu, tr("&File"));
    AddItem(FileMenu, FileQuit, tr("&Quit"), QStringLiteral("Ctrl+Q"))
        ->setMenuRole(QAction::QuitRole);
    AddItem(FileMenu, FileAbout, tr("About"))->setMenuRole(QAction::AboutRole);
    AddItem(FileMenu, miCalculate, tr("Calculate"));
    AddItem(FileMenu, miClear, tr("Clear"));
    AddSeparator(FileMenu, UntitledSeparator);
    AddItem(FileMenu, miLaunch, tr("Launch Calculator app"), QStringLiteral("Ctrl+L"));
}

void MenuBar1::Untitled1()
{
    using namespace MenuItemNames;
    AddTitle(EditMenu, tr("&Edit"));
    AddItem(EditMenu, EditUndo, tr("&Undo"), QStringLiteral("Ctrl+Z"));
    AddSeparator(EditMenu, UntitledMenu1);
    AddItem(EditMenu, EditCut, tr("Cu&t"), QStringLiteral("Ctrl+X"));
    AddItem(EditMenu, EditCopy, tr("&Copy"), QStringLiteral("Ctrl+C"));
    AddItem(EditMenu, EditPaste, tr("&Paste"), QStringLiteral("Ctrl+V"));
    AddItem(EditMenu, EditClear, tr("&Delete"));
    AddSeparator(EditMenu, UntitledMenu0);
    AddItem(EditMenu, EditSelectAll, tr("Select &All"), QStringLiteral("Ctrl+A"));
}

void MenuBar1::Untitled2()
{
    using namespace MenuItemNames;
    AddTitle(miHelp, tr("Help"));
    AddItem(miHelp, miManual, tr("User manual"));
}

QMenu *MenuBar1::AddTitle(QLatin1StringView name, const QString &text)
{
    auto *menu = new QMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setVisible(true);
    m_menus.append(menu);
    return menu;
}

QAction *MenuBar1::AddItem(QLatin1StringView menuName, QLatin1StringView name, const QString &text,
                           const QString &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setVisible(true);
    action->setShortcut(QKeySequence(shortcut));
    // Only About and Quit may move to a platform's application menu; never guess from the text.
    action->setMenuRole(QAction::NoRole);
    Menu(menuName)->addAction(action);
    return action;
}

QAction *MenuBar1::AddSeparator(QLatin1StringView menuName, QLatin1StringView name)
{
    auto *separator = new QAction(this);
    separator->setObjectName(name);
    separator->setSeparator(true);
    separator->setVisible(true);
    Menu(menuName)->addAction(separator);
    return separator;
}

// The Edit items are the focused text field's own editing operations, enabled when they can act.
void MenuBar1::ConnectEditItems()
{
    using namespace MenuItemNames;
    const auto onField = [this](QLatin1StringView name, void (*operation)(QLineEdit *)) {
        connect(Item(name), &QAction::triggered, this, [operation] {
            if (QLineEdit *field = FocusedField())
                operation(field);
        });
    };
    onField(EditUndo, [](QLineEdit *field) { field->undo(); });
    onField(EditCut, [](QLineEdit *field) { field->cut(); });
    onField(EditCopy, [](QLineEdit *field) { field->copy(); });
    onField(EditPaste, [](QLineEdit *field) { field->paste(); });
    onField(EditClear, [](QLineEdit *field) { field->del(); });
    onField(EditSelectAll, [](QLineEdit *field) { field->selectAll(); });
    // Shortcuts reach the field first (it claims its standard editing keys), so the items' states
    // only matter while the menu is open.
    connect(Menu(EditMenu), &QMenu::aboutToShow, this, &MenuBar1::UpdateEditItems);
}

void MenuBar1::UpdateEditItems()
{
    QLineEdit *field = FocusedField();
    const bool editable = field != nullptr && !field->isReadOnly();
    const bool selected = field != nullptr && field->hasSelectedText();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    Item(MenuItemNames::EditUndo)->setEnabled(editable && field->isUndoAvailable());
    Item(MenuItemNames::EditCut)->setEnabled(editable && selected);
    Item(MenuItemNames::EditCopy)->setEnabled(selected);
    Item(MenuItemNames::EditPaste)->setEnabled(editable && !clipboard->text().isEmpty());
    Item(MenuItemNames::EditClear)->setEnabled(editable && selected);
    Item(MenuItemNames::EditSelectAll)->setEnabled(field != nullptr && !field->text().isEmpty());
}

namespace {
// The menus are widgets, so they must go before the application object does; App deletes the
// bar in its destructor (DestroyMenuBar1).
QPointer<class MenuBar1> g_menuBar;
} // namespace

class MenuBar1 *MenuBar1()
{
    if (g_menuBar.isNull())
        g_menuBar = new class MenuBar1();
    return g_menuBar;
}

void DestroyMenuBar1()
{
    delete g_menuBar.data();
}
