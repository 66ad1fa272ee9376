// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {
// Builds one set of File, Edit and Help menus that every window shares. The menus have no parent
// and are kept in m_menus until the destructor deletes them, while each action is a child of this
// object. InstallInto puts the same menus into the QMenuBar of each window. The Edit items act on
// whichever QLineEdit has focus when they fire, and their enabled states are refreshed each time
// the Edit menu is about to show. g_instance is set only once building is done and is cleared in
// the destructor.
MenuBar1 *g_instance = nullptr;

// Null when no widget has focus or the focused widget is not a QLineEdit; the Edit items then do
// nothing.
QLineEdit *FocusedField()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}
} // namespace

MenuBar1::MenuBar1()
{
    FileMenu = AddMenu("FileMenu", tr("&File"));
    FileQuit = AddItem(FileMenu, "FileQuit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileAbout = AddItem(FileMenu, "FileAbout", tr("About"), {});
    miCalculate = AddItem(FileMenu, "miCalculate", tr("Calculate"), {});
    miClear = AddItem(FileMenu, "miClear", tr("Clear"), {});
    AddSeparator(FileMenu, "UntitledSeparator");
    miLaunch = AddItem(FileMenu, "miLaunch", tr("Launch Calculator app"),
                       QKeySequence(Qt::CTRL | Qt::Key_L));

    EditMenu = AddMenu("EditMenu", tr("&Edit"));
    EditUndo = AddItem(EditMenu, "EditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    AddSeparator(EditMenu, "UntitledMenu1");
    EditCut = AddItem(EditMenu, "EditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy = AddItem(EditMenu, "EditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste = AddItem(EditMenu, "EditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    EditClear = AddItem(EditMenu, "EditClear", tr("&Delete"), {});
    AddSeparator(EditMenu, "UntitledMenu0");
    EditSelectAll =
        AddItem(EditMenu, "EditSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));

    miHelp = AddMenu("miHelp", tr("Help"));
    miManual = AddItem(miHelp, "miManual", tr("User manual"), {});

    // Only About and Quit may move to a platform's application menu; never guess from the text.
    FileQuit->setMenuRole(QAction::QuitRole);
    FileAbout->setMenuRole(QAction::AboutRole);
    // Must run after the Edit items and EditMenu exist, because the connections take those
    // pointers.
    ConnectEditItems();
    // Set last, so Instance() never hands out a half-built bar.
    g_instance = this;
}

MenuBar1::~MenuBar1()
{
    g_instance = nullptr;
    // The menus are parentless widgets (a menu bar of each window shows them); they are ours.
    qDeleteAll(m_menus);
}

MenuBar1 *MenuBar1::Instance()
{
    return g_instance;
}

void MenuBar1::InstallInto(QMenuBar *bar) const
{
    // The same QMenu objects go into every bar in File, Edit, Help order; the bars only show them,
    // and m_menus still owns them.
    for (QMenu *menu : m_menus)
        bar->addMenu(menu);
}

QMenu *MenuBar1::AddMenu(const char *name, const QString &text)
{
    auto *menu = new QMenu(text);
    menu->setObjectName(QLatin1StringView(name));
    // The title item gets the menu's name too, so FindMenuItem finds a menu by the same name as
    // its items.
    menu->menuAction()->setObjectName(QLatin1StringView(name));
    m_menus.append(menu);
    return menu;
}

QAction *MenuBar1::AddItem(QMenu *menu, const char *name, const QString &text,
                           const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1StringView(name));
    action->setShortcut(shortcut);
    // Every item starts with no role; the constructor then gives roles only to Quit and About.
    action->setMenuRole(QAction::NoRole);
    menu->addAction(action);
    return action;
}

void MenuBar1::AddSeparator(QMenu *menu, const char *name)
{
    auto *separator = new QAction(this);
    separator->setObjectName(QLatin1StringView(name));
    separator->setSeparator(true);
    menu->addAction(separator);
}

void MenuBar1::ConnectEditItems()
{
    // `operation` is a QLineEdit member-function pointer copied into the slot; the focused field
    // is looked up each time the item fires, not when it is connected.
    const auto onField = [this](QAction *item, auto operation) {
        connect(item, &QAction::triggered, this, [operation] {
            if (QLineEdit *field = FocusedField())
                (field->*operation)();
        });
    };
    onField(EditUndo, &QLineEdit::undo);
    onField(EditCut, &QLineEdit::cut);
    onField(EditCopy, &QLineEdit::copy);
    onField(EditPaste, &QLineEdit::paste);
    onField(EditClear, &QLineEdit::del);
    onField(EditSelectAll, &QLineEdit::selectAll);
    // Shortcuts reach the field first (it claims its standard editing keys), so the items' states
    // only matter while the menu is open.
    connect(EditMenu, &QMenu::aboutToShow, this, &MenuBar1::UpdateEditItems);
}

void MenuBar1::UpdateEditItems()
{
    QLineEdit *field = FocusedField();
    // When field is null, editable is false, so the calls on field below are never reached. A
    // read-only field with a selection gets Copy enabled but Cut and Delete disabled.
    const bool editable = field != nullptr && !field->isReadOnly();
    const bool selected = field != nullptr && field->hasSelectedText();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    EditUndo->setEnabled(editable && field->isUndoAvailable());
    EditCut->setEnabled(editable && selected);
    EditCopy->setEnabled(selected);
    EditPaste->setEnabled(editable && !clipboard->text().isEmpty());
    EditClear->setEnabled(editable && selected);
    EditSelectAll->setEnabled(field != nullptr && !field->text().isEmpty());
}
