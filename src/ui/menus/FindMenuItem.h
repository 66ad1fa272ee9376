// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QList>

class QAction;

// The item called `name` anywhere in a menu bar given by its title items: a title item itself or
// an item of its menu. Null when there is none.
QAction *FindMenuItem(const QList<QAction *> &titleItems, QLatin1StringView name);
