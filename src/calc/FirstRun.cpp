// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/FirstRun.h"

#include "prefs/SupPrefs.h"
#include "text/Str.h"

void StoreFirstRunDefaults()
{
    // Defaults are written only while PrefFileName is empty. X and Y of -1 lie below zero, which
    // SetWindowPos replaces with a centred position.
    if (!SupPrefs::PrefFileName().isEmpty())
        return;
    SupPrefs::PutPref(QStringLiteral("X"), Str(-1));
    SupPrefs::PutPref(QStringLiteral("Y"), Str(-1));
    SupPrefs::PutPref(QStringLiteral("What"), Str(17.5));
    SupPrefs::PutPref(QStringLiteral("Value"), Str(119.99));
}
