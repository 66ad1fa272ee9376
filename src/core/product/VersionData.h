// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The version data that the application object carries for the whole run. Start-up fills it in
// from ProductInfo; the About window reads the major and minor numbers.
struct VersionData
{
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int StageCode = 0;
    int NonReleaseVersion = 0;
    QString LongVersion;
    QString ShortVersion;
    QString PackageInfo;
};

// The running application object's version data, or null when that object carries none (a
// program that is not Quorril, such as a test with a plain QCoreApplication). Windows read it
// here rather than through the application class, which sits above them.
const VersionData *RunningVersion();
