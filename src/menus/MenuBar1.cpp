// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/MenuBar1.h"

#include "app/App.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {
// Null when nothing has focus or the focused widget is not a QLineEdit, so the Edit items only
// ever act on single-line fields.
QLineEdit *FocusedField()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}
} // namespace

// The menus and items must exist before ConnectEditItems, which finds them by object name and
// dereferences what Item and Menu return.
MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
    Untitled2();
    ConnectEditItems();
}

// The menus are created without a parent, so this object owns and deletes them; the actions have
// this object as their parent and go with it.
MenuBar1::~MenuBar1()
{
    qDeleteAll(m_menus);
}

// The first match by object name, title actions before the items of the same menu, in menu order;
// nullptr for an unknown name.
QAction *MenuBar1::Item(const QString &name) const
{
    for (QMenu *menu : m_menus) {
        if (menu->menuAction()->objectName() == name)
            return menu->menuAction();
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}

// Nullptr for an unknown name, which AddItem and AddSeparator dereference, so a menu's AddTitle
// has to come before its items.
QMenu *MenuBar1::Menu(const QString &titleName) const
{
    for (QMenu *menu : m_menus) {
        if (menu->objectName() == titleName)
            return menu;
    }
    return nullptr;
}

// Adds the menus in creation order: File, Edit, Help; the bar does not take ownership of them.
void MenuBar1::InstallInto(QMenuBar *bar) const
{
    for (QMenu *menu : m_menus)
        bar->addMenu(menu);
}

void MenuBar1::Untitled0()
{
    const QString file = QStringLiteral("FileMenu");
    AddTitle(file, tr("&File"));
    QAction *quit =
        AddItem(file, QStringLiteral("FileQuit"), tr("&Quit"), QStringLiteral("Ctrl+Q"));
    // AddItem has just set NoRole, so the role has to be set after it.
    quit->setMenuRole(QAction::QuitRole);
    // The toolkit's quit: every window closes through its normal close handling first.
    connect(quit, &QAction::triggered, qApp, &App::Quit);
    QAction *about = AddItem(file, QStringLiteral("FileAbout"), tr("About"));
    about->setMenuRole(QAction::AboutRole);
    AddItem(file, QStringLiteral("miCalculate"), tr("Calculate"));
    AddItem(file, QStringLiteral("miClear"), tr("Clear"));
    AddSeparator(file, QStringLiteral("UntitledSeparator"));
    AddItem(file, QStringLiteral("miLaunch"), tr("Launch Calculator app"),
            QStringLiteral("Ctrl+L"));
}

void MenuBar1::Untitled1()
{
    const QString edit = QStringLiteral("EditMenu");
    AddTitle(edit, tr("&Edit"));
    AddItem(edit, QStringLiteral("EditUndo"), tr("&Undo"), QStringLiteral("Ctrl+Z"));
    AddSeparator(edit, QStringLiteral("UntitledMenu1"));
    AddItem(edit, QStringLiteral("EditCut"), tr("Cu&t"), QStringLiteral("Ctrl+X"));
    AddItem(edit, QStringLiteral("EditCopy"), tr("&Copy"), QStringLiteral("Ctrl+C"));
    AddItem(edit, QStringLiteral("EditPaste"), tr("&Paste"), QStringLiteral("Ctrl+V"));
    AddItem(edit, QStringLiteral("EditClear"), tr("&Delete"));
    AddSeparator(edit, QStringLiteral("UntitledMenu0"));
    AddItem(edit, QStringLiteral("EditSelectAll"), tr("Select &All"), QStringLiteral("Ctrl+A"));
}

void MenuBar1::Untitled2()
{
    const QString help = QStringLiteral("miHelp");
    AddTitle(help, tr("Help"));
    AddItem(help, QStringLiteral("miManual"), tr("User manual"));
}

// The title's menu action carries the same name as the menu, so Item finds titles as well as
// items.
QMenu *MenuBar1::AddTitle(const QString &name, const QString &text)
{
    auto *menu = new QMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setVisible(true);
    m_menus.append(menu);
    return menu;
}

// An empty shortcut makes an empty key sequence, so the item gets no key.
QAction *MenuBar1::AddItem(const QString &menuName, const QString &name, const QString &text,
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

// Named like an item, so Item can find the separator too.
QAction *MenuBar1::AddSeparator(const QString &menuName, const QString &name)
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
    // The function pointer takes captureless lambdas, and the focused field is looked up at each
    // trigger, not at connection, so an item follows the focus and does nothing without a focused
    // QLineEdit.
    const auto onField = [this](const char *name, void (*operation)(QLineEdit *)) {
        connect(Item(QString::fromLatin1(name)), &QAction::triggered, this, [operation] {
            if (QLineEdit *field = FocusedField())
                operation(field);
        });
    };
    onField("EditUndo", [](QLineEdit *field) { field->undo(); });
    onField("EditCut", [](QLineEdit *field) { field->cut(); });
    onField("EditCopy", [](QLineEdit *field) { field->copy(); });
    onField("EditPaste", [](QLineEdit *field) { field->paste(); });
    onField("EditClear", [](QLineEdit *field) { field->del(); });
    onField("EditSelectAll", [](QLineEdit *field) { field->selectAll(); });
    // Shortcuts reach the field first (it claims its standard editing keys), so the items' states
    // only matter while the menu is open.
    connect(Menu(QStringLiteral("EditMenu")), &QMenu::aboutToShow, this,
            &MenuBar1::UpdateEditItems);
}

// For example, a read-only field with a selection enables only Copy and Select All; with no
// focused field everything is disabled.
void MenuBar1::UpdateEditItems()
{
    QLineEdit *field = FocusedField();
    const bool editable = field != nullptr && !field->isReadOnly();
    const bool selected = field != nullptr && field->hasSelectedText();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // editable is false for a null field, so && stops before isUndoAvailable is called on it.
    Item(QStringLiteral("EditUndo"))->setEnabled(editable && field->isUndoAvailable());
    Item(QStringLiteral("EditCut"))->setEnabled(editable && selected);
    Item(QStringLiteral("EditCopy"))->setEnabled(selected);
    // Paste depends only on the clipboard holding text, not on what it holds.
    Item(QStringLiteral("EditPaste"))->setEnabled(editable && !clipboard->text().isEmpty());
    Item(QStringLiteral("EditClear"))->setEnabled(editable && selected);
    Item(QStringLiteral("EditSelectAll"))->setEnabled(field != nullptr && !field->text().isEmpty());
}

namespace {
// The menus are widgets, so they must go before the application object does; App deletes the
// bar in its destructor (DestroyMenuBar1).
QPointer<class MenuBar1> g_menuBar;
} // namespace

// Built on first call; the QPointer turns null once the bar is deleted, so a call after
// DestroyMenuBar1 builds a new one.
class MenuBar1 *MenuBar1()
{
    if (g_menuBar.isNull())
        g_menuBar = new class MenuBar1();
    return g_menuBar;
}

void DestroyMenuBar1()
{
    // Deleting a null pointer does nothing, so a second call or one before any bar exists is
    // harmless.
    delete g_menuBar.data();
}
