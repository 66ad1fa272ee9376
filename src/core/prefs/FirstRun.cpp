// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/FirstRun.h"

#include "prefs/PrefKeys.h"
#include "prefs/SupPrefs.h"
#include "text/Str.h"

void StoreFirstRunDefaults()
{
    // A name means the file exists, so this is not the first run.
    if (!SupPrefs::PrefFileName().isEmpty())
        return;
    // RestoredPosition rejects -1 as a negative offset and so centres the window.
    SupPrefs::PutPrefs({{PrefKeys::X, Str(-1)},
                        {PrefKeys::Y, Str(-1)},
                        {PrefKeys::What, Str(17.5)},
                        {PrefKeys::Value, Str(119.99)}});
}
