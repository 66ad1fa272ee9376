// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/App.h"
#include "app/QuitSignals.h"
#include "app/ReopenChannel.h"
#include "app/ReopenServer.h"
#include "calc/MainWindow.h"
#include "menus/MenuBar1.h"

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
    app.MajorVersion = 1;
    app.MinorVersion = 1;
    app.BugVersion = 0;
    app.NonReleaseVersion = 0;
    app.StageCode = 3;
    app.LongVersion.clear();
    app.ShortVersion.clear();
    app.PackageInfo.clear();
    MenuBar1();

    app.setApplicationName(QStringLiteral("Quorril"));
    app.setApplicationVersion(QStringLiteral("1.1.0"));
    app.setOrganizationName(QStringLiteral("Larkspan"));
    app.setDesktopFileName(QStringLiteral("com.larkspan.Quorril"));
    app.setWindowIcon(QIcon(QStringLiteral(":/Icon-48.png")));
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
    MainWindow();
}

int Run(int &argc, char **argv)
{
    DeclareDarkAppearanceSupport();
    class App app(argc, argv);
    NewAppInstance(app);
    InstallQuitRoutes(app);
    ListenForReopen(app);
    app.Event_Open();
    MakeDefaultView();
    return app.exec();
}

} // namespace Startup
