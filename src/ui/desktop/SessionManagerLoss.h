// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Keeps the program running when its X session manager goes away (it crashed or was restarted):
// libICE's default answer to a broken connection is exit(1), which would take the person's last
// input along. Instead `onLoss` runs once (to save what there is) and the connection falls
// silent for good. Does nothing where the platform speaks no XSMP (Wayland, no session
// manager): libICE is only used when Qt's X11 platform has loaded it. Call it after the
// application object exists.
void SurviveSessionManagerLoss(std::function<void()> onLoss);
