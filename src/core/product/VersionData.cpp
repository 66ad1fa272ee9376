// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "product/VersionData.h"

#include <QCoreApplication>

const VersionData *RunningVersion()
{
    // Null both before the application object exists and when its class does not derive from
    // VersionData.
    return dynamic_cast<const VersionData *>(QCoreApplication::instance());
}
