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
