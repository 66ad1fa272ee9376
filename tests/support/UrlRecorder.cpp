// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UrlRecorder.h"

#include <QDesktopServices>

UrlRecorder::UrlRecorder()
{
    // Qt calls the slot by its name, so Open must stay a slot taking one QUrl; both schemes fill
    // the same list.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
}

UrlRecorder::~UrlRecorder()
{
    // Removes both handlers so later opens no longer reach this destroyed recorder.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}
