// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/App.h"
#include "app/Translations.h"
#include "calc/MainWindow.h"
#include "common/WindowEvents.h"
#include "menus/MenuBar1.h"
#include "menus/MenuItemNames.h"
#include "process/QuitSignals.h"
#include "process/ReopenChannel.h"
#include "process/ReopenServer.h"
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
    auto *quitSignals = new QuitSignals([&app] { app.Quit(); }, &app);
    quitSignals->Install();
    // The session is ending: close the window through its normal close handling so its state is
    // saved even if the session manager kills us afterwards.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&app] { app.closeAllWindows(); });
}

void ListenForReopen(class App &app)
{
    auto *server = new ReopenServer(
        QFile::decodeName(ReopenChannel::SocketPath().c_str()),
        [&app](const QString &eventClass, const QString &eventID) {
            return app.Event_HandleAppleEvent(nullptr, eventClass, eventID);
        },
        &app);
    server->Listen();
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

int Run(int &argc, char **argv)
{
    DeclareDarkAppearanceSupport();
    class App app(argc, argv);
    InstallTranslations();
    NewAppInstance(app);
    InstallQuitRoutes(app);
    ListenForReopen(app);
    app.Event_Open();
    MakeDefaultView();
    return app.exec();
}

} // namespace Startup
