// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/FindMenuItem.h"

#include <QAction>
#include <QMenu>

// Looks for an item by objectName, first among the title items and then among the actions of each
// title's menu, one level deep. It returns the first match in list order, or null.
QAction *FindMenuItem(const QList<QAction *> &titleItems, QLatin1StringView name)
{
    for (QAction *title : titleItems) {
        if (title->objectName() == name)
            return title;
        if (title->menu() == nullptr)
            continue;
        const QList<QAction *> items = title->menu()->actions();
        for (QAction *item : items) {
            if (item->objectName() == name)
                return item;
        }
    }
    return nullptr;
}
