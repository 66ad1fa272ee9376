// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "product/VersionData.h"

#include <QApplication>
#include <QString>

// The one application object of the run. It carries the version data, runs the first-run step
// when the application opens and answers the reopen request by bringing the calculator window
// back.
class App : public QApplication, public VersionData
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // Answers the reopen-application event ("aevt"/"rapp"): brings the calculator window to the
    // front, constructing a new one when it was closed. Any other event is declined (false).
    bool Event_HandleAppleEvent(const void *appleEvent, const QString &eventClass,
                                const QString &eventID);
    // The application's Open event: runs the first-run step before any window exists.
    void Event_Open();
    bool IsEventImplemented(const QString &eventName) const;

    // Quit: closes the open windows through their normal close handling, then ends the loop.
    static void Quit();

    bool notify(QObject *receiver, QEvent *event) override;
};

// The running application object.
class App *App();
