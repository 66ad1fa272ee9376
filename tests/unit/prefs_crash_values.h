// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What prefs_writer stores, over and over, under the keys "Head" and "Tail". The lengths differ
// widely so that a save of one can be cut short in the middle of another's old content.
inline QStringList PrefsCrashValues()
{
    return {
        QString(),           QStringLiteral("1"),  QStringLiteral("Größe=€ 17.5"),
        QString(3000, u'a'), QString(70000, u'b'), QString(400000, u'c'),
    };
}
