// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;
class QWindow;

// Activation on X11 with a freedesktop startup-notification id (DESKTOP_STARTUP_ID).
namespace X11Activation {
// The launch's time stamp that the id carries ("..._TIME12345"), if it carries one.
std::optional<std::uint32_t> LaunchTime(const QString &startupId);
// The startup-notification message that ends the launch sequence of `startupId`.
QByteArray RemoveMessage(const QString &startupId);
// Asks the window manager to activate `window` as of the launch's time, so that it counts as
// the person's request, and ends the launch sequence, so that no busy cursor stays behind.
void ActivateWithStartupId(QWidget *window, const QString &startupId);
// Names the desktop entry (its id without ".desktop") that `window` belongs to, as GTK and KDE
// programs do (_GTK_APPLICATION_ID, _KDE_NET_WM_DESKTOP_FILE): GNOME Shell and KWin match an X11
// window to its entry by these before guessing from the window's class, so the dash and the task
// bar show the window under the entry's icon and complete its launch there.
void NameDesktopEntry(QWindow *window, const QString &applicationId);
} // namespace X11Activation
