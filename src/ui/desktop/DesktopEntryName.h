// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// On X11, every window of the program names the program's desktop entry from the moment it
// exists, before the window manager first sees it (on Wayland the application id does this).
// Installed once, after the application object exists.
void NameDesktopEntryOnEveryWindow(QApplication &app);
