// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/App.h"
#include "calc/MainWindow.h"
#include "common/WindowEvents.h"
#include "desktop/DesktopEntryName.h"
#include "desktop/SessionManagerLoss.h"
#include "desktop/WindowActivation.h"
#include "prefs/FirstRun.h"
#include "process/DescriptorReserve.h"
#include "process/InstanceClaim.h"
#include "process/QuitSignals.h"
#include "process/ReopenServer.h"
#include "product/Log.h"

#include <QFile>
#include <QIcon>

namespace {

void InstallQuitRoutes(App &app)
{
    new QuitSignalNotifier([] { App::Quit(); }, &app);
    // Whatever uses up the descriptors meanwhile, the save at the end must find one.
    DescriptorReserve::Keep();
    // The session asks for the state before it ends: save it, but keep the window, for the person
    // may still cancel the logout. If the session does end, its SIGTERM (or the display's end)
    // closes the window, which saves again.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [] { App::SaveState(); });
    // A session manager that goes away must not take the program, or its last input, along.
    SurviveSessionManagerLoss([] { App::SaveState(); });
}

void ListenForReopen(App &app, const std::string &socketPath)
{
    if (socketPath.empty())
        return;
    auto *server = new ReopenServer(
        QFile::decodeName(socketPath.c_str()),
        [&app](const ReopenRequest &request) {
            app.Reopen(request.activationToken);
            return true;
        },
        &app);
    if (!server->Listen())
        qCWarning(QuorrilLog,
                  "cannot listen for later starts (%s); starting Quorril again will not bring "
                  "this window back",
                  qUtf8Printable(server->Problem()));
}

void ShowCalculatorWindow()
{
    // Task bars and switchers want the icon, the first frame does not: decoding it waits.
    AfterFirstPaint(MainWindow::Instance(),
                    [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/Icon-48.png"))); });
}

} // namespace

namespace Startup {

int Run(int &argc, char **argv, const InstanceClaim &claim)
{
    App app(argc, argv);
    const QString launchToken = TakeWaylandLaunchToken();
    NameDesktopEntryOnEveryWindow(app);
    InstallQuitRoutes(app);
    ListenForReopen(app, claim.socketPath);
    // A quit asked for before the window exists ends the run here: the window has read nothing
    // yet, so nothing is written either.
    if (QuitSignals::Received())
        return 0;
    StoreFirstRunDefaults();
    if (QuitSignals::Received())
        return 0;
    ShowCalculatorWindow();
    // Qt's Wayland platform shows the first window without activating it: the launch it answers
    // ends only when the window is activated with the launch's token.
    if (!launchToken.isEmpty())
        ActivateWindow(MainWindow::Instance(), launchToken);
    return app.exec();
}

} // namespace Startup
