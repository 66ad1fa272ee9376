// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QtGlobal>

// The control called `name` in `window`: every control carries its name as its objectName, as
// screen readers see it. A name that is not there is a broken test, not a failed check.
template <class Control> Control *Find(const QObject *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1StringView(name));
    if (found == nullptr)
        qFatal("no %s named %s", Control::staticMetaObject.className(), name);
    return found;
}
