// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FixedSizeWindow.h"

#include "common/WindowEvents.h"

#include <QTimer>
#include <QWidget>

namespace {
constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;
} // namespace

void KeepFixedSizeWindowNormal(QWidget *window)
{
    WatchWindowEvents(window, QEvent::WindowStateChange, [window] {
        if (window->windowState() & kRefused) {
            // Undone after the change has been handled, not from within it.
            QTimer::singleShot(
                0, window, [window] { window->setWindowState(window->windowState() & ~kRefused); });
        }
        return true;
    });
}
