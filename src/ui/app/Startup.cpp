// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/App.h"
#include "app/Translations.h"
#include "calc/MainWindow.h"
#include "common/WindowEvents.h"
#include "menus/MenuBar1.h"
#include "menus/MenuItemNames.h"
#include "process/DescriptorReserve.h"
#include "process/InstanceClaim.h"
#include "process/QuitSignals.h"
#include "process/ReopenServer.h"
#include "product/Log.h"
#include "product/ProductInfo.h"

#include <QAction>
#include <QFile>
#include <QIcon>

namespace Startup {

void DeclareDarkAppearanceSupport()
{
    // Follow the desktop's colour scheme, dark included; the window never forces a palette of
    // its own. Must be said before the application object exists.
    QApplication::setDesktopSettingsAware(true);
}

void NewAppInstance(class App &app)
{
    app.MajorVersion = ProductInfo::kMajorVersion;
    app.MinorVersion = ProductInfo::kMinorVersion;
    app.BugVersion = ProductInfo::kBugVersion;
    app.NonReleaseVersion = ProductInfo::kNonReleaseVersion;
    app.StageCode = ProductInfo::kStageCode;
    app.LongVersion.clear();
    app.ShortVersion.clear();
    app.PackageInfo.clear();
    // The toolkit's quit: every window closes through its normal close handling first.
    QObject::connect(MenuBar1()->Item(MenuItemNames::FileQuit), &QAction::triggered, &app,
                     &App::Quit);

    app.setApplicationName(ProductInfo::kProgramName);
    app.setApplicationVersion(ProductInfo::kVersion);
    app.setOrganizationName(ProductInfo::kOrganisation);
    app.setDesktopFileName(ProductInfo::kApplicationId);
    // Closing the window keeps the program running; starting it again brings the window back.
    app.setQuitOnLastWindowClosed(false);
}

void InstallQuitRoutes(class App &app)
{
    new QuitSignalNotifier([] { App::Quit(); }, &app);
    // Whatever uses up the descriptors meanwhile, the save at the end must find one.
    DescriptorReserve::Keep();
    // The session asks for the state before it ends: save it, but keep the window, for the person
    // may still cancel the logout. If the session does end, its SIGTERM (or the display's end)
    // closes the window, which saves again.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [] { App::SaveState(); });
}

void ListenForReopen(class App &app, const std::string &socketPath)
{
    if (socketPath.empty())
        return;
    auto *server = new ReopenServer(
        QFile::decodeName(socketPath.c_str()),
        [&app](const ReopenRequest &request) {
            return app.Event_HandleAppleEvent(&request, request.eventClass, request.eventID);
        },
        &app);
    if (!server->Listen())
        qCWarning(QuorrilLog, "cannot listen for later starts (%s); starting Quorril again will not "
                 "bring this window back",
                 qUtf8Printable(server->Problem()));
}

void MakeDefaultView()
{
    // Task bars and switchers want the icon, the first frame does not: decoding it waits.
    AfterFirstPaint(MainWindow(), [] { SetWindowIcon(); });
}

void SetWindowIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Icon-48.png")));
}

int Run(int &argc, char **argv, const InstanceClaim &claim)
{
    DeclareDarkAppearanceSupport();
    class App app(argc, argv);
    InstallTranslations();
    NewAppInstance(app);
    InstallQuitRoutes(app);
    ListenForReopen(app, claim.socketPath);
    // A quit asked for before the window exists ends the run here: the window has read nothing
    // yet, so nothing is written either.
    if (QuitSignals::Received())
        return 0;
    app.Event_Open();
    if (QuitSignals::Received())
        return 0;
    MakeDefaultView();
    return app.exec();
}

} // namespace Startup
