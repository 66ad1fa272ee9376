// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

#include "app/Translations.h"
#include "calc/MainWindow.h"
#include "desktop/WindowActivation.h"
#include "menus/MenuBar1.h"
#include "process/DescriptorReserve.h"
#include "product/Log.h"
#include "product/ProductInfo.h"

#include <QAction>

#include <exception>

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(ProductInfo::kProgramName);
    setApplicationVersion(ProductInfo::kVersion);
    setOrganizationName(ProductInfo::kOrganisation);
    setDesktopFileName(ProductInfo::kApplicationId);
    // Closing the window keeps the program running; starting it again brings the window back.
    setQuitOnLastWindowClosed(false);
    // Texts are translated when they are set, so the language comes before any menu or window.
    InstallTranslations();
    m_menuBar = std::make_unique<MenuBar1>();
    connect(m_menuBar->FileQuit, &QAction::triggered, this, &App::Quit);
}

// The menus are widgets: the member goes, and takes them along, before QApplication does.
App::~App() = default;

App *App::Instance()
{
    return static_cast<App *>(qApp);
}

void App::Reopen(const QString &activationToken)
{
    MainWindow *window = MainWindow::Instance();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    ActivateWindow(window, activationToken);
}

void App::Quit()
{
    static bool quitting = false;
    if (quitting)
        return;
    quitting = true;
    // The process is ending: whatever held the descriptors, saving must find one.
    DescriptorReserve::Release();
    // Closing first lets the calculator window save its position and inputs.
    closeAllWindows();
    quit();
}

void App::SaveState()
{
    if (MainWindow *window = MainWindow::OpenInstance())
        window->SaveSettings();
}

bool App::notify(QObject *receiver, QEvent *event)
{
    // An error escaping a handler must not take the user's work down with it.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qCCritical(QuorrilLog, "unhandled error: %s", error.what());
    } catch (...) {
        qCCritical(QuorrilLog, "unhandled error");
    }
    return false;
}
