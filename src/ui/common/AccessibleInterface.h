// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLatin1StringView>
#include <QObject>

// Makes screen readers see every widget of class `Widget` (exactly that class, a Q_OBJECT)
// through `Interface`, a QAccessibleInterface constructed from a Widget *. Call it from Widget's
// constructor: the factory is installed once, before Qt can ask for any such widget's interface.
template <class Widget, class Interface> void UseAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (className != QLatin1StringView(Widget::staticMetaObject.className())
                    || !object->isWidgetType())
                    return nullptr;
                return new Interface(static_cast<Widget *>(object));
            });
        return true;
    }();
    Q_UNUSED(installed);
}
