// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

#include "calc/MainWindow.h"
#include "desktop/WindowActivation.h"
#include "menus/MenuBar1.h"
#include "prefs/FirstRun.h"
#include "process/DescriptorReserve.h"
#include "product/Log.h"

#include <exception>

App::App(int &argc, char **argv) : QApplication(argc, argv) {}

App::~App()
{
    DestroyMenuBar1();
}

bool App::Event_HandleAppleEvent(const ReopenRequest *appleEvent, const QString &eventClass,
                                 const QString &eventID)
{
    if (eventClass != QLatin1String("aevt") || eventID != QLatin1String("rapp"))
        return false;
    auto *window = MainWindow();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    ActivateWindow(window, appleEvent != nullptr ? appleEvent->activationToken : QString());
    return true;
}

void App::Event_Open()
{
    StoreFirstRunDefaults();
}

bool App::IsEventImplemented(const QString &eventName) const
{
    return eventName == QLatin1String("Open") || eventName == QLatin1String("HandleAppleEvent");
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
    if (class MainWindow *window = OpenMainWindow())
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

class App *App()
{
    return static_cast<class App *>(qApp);
}
