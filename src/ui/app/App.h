// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/ReopenProtocol.h"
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
    // front, constructing a new one when it was closed, and activates it with the launcher's
    // token that the event carries. Any other event is declined (false) and nothing is touched.
    bool Event_HandleAppleEvent(const ReopenRequest *appleEvent, const QString &eventClass,
                                const QString &eventID);
    // The application's Open event: runs the first-run step before any window exists.
    void Event_Open();
    bool IsEventImplemented(const QString &eventName) const;

    // Quit: closes the open windows through their normal close handling, then ends the loop. A
    // second request while quitting does nothing more.
    static void Quit();
    // Saves the calculator window's state, when a window is open, and leaves it open.
    static void SaveState();

    bool notify(QObject *receiver, QEvent *event) override;
};

// The running application object.
class App *App();
