// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Brings `window` to the front and gives it the focus, with the token that the launcher gave the
// start asking for it: desktops that prevent focus stealing raise a window only for a request
// they can trace to the person's own action. On Wayland the token is an XDG activation token;
// on X11 it is a startup-notification id, whose launch sequence is completed here too (the start
// that carried it has no window of its own to end it with). Without a token the window asks as
// any program would.
void ActivateWindow(QWidget *window, const QString &activationToken);

// The launcher's token of this start on Wayland, taken out of the environment so that no program
// started from here takes this launch for its own. GLib before 2.76 (GNOME 43's) hands a launch's
// id to the program only as DESKTOP_STARTUP_ID, never as XDG_ACTIVATION_TOKEN; mutter and KWin
// accept it as an activation token all the same. Until a window is activated with it, their
// launch feedback keeps spinning and the launcher ignores further starts. Empty elsewhere (Qt's
// X11 platform takes DESKTOP_STARTUP_ID itself and ends the launch when the first window maps)
// and when the launcher gave none. Called once the application object exists.
QString TakeWaylandLaunchToken();
