// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's browser and mail client while it lives: keeps every web and mailto
// address the program asks to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;

    QStringList opened;

public Q_SLOTS:
    void Open(const QUrl &url) { opened << url.toString(); }
};
