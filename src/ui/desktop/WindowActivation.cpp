// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowActivation.h"

#include "desktop/X11Activation.h"
#include "process/ReopenProtocol.h"

#include <QGuiApplication>
#include <QWidget>

void ActivateWindow(QWidget *window, const QString &activationToken)
{
    const QString platform = QGuiApplication::platformName();
    if (!activationToken.isEmpty() && platform == QLatin1String("xcb")) {
        X11Activation::ActivateWithStartupId(window, activationToken);
        return;
    }
    // Qt's Wayland platform hands this token to the compositor with the next activation request
    // (and forgets it afterwards).
    if (!activationToken.isEmpty() && platform.startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
    window->activateWindow();
}

QString TakeWaylandLaunchToken()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {};
    // XDG_ACTIVATION_TOKEN first; only a usable word.
    const std::string token = LauncherActivationToken();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    return QString::fromStdString(token);
}
