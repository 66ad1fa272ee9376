// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopEntryName.h"

#include "desktop/X11Activation.h"

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace {
// A window's platform surface is created (and this event sent) just before the window is first
// mapped: naming the entry there lets the window manager read it when it manages the window.
class EntryNamer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType()
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            auto *window = static_cast<QWindow *>(watched);
            if (window->isTopLevel())
                X11Activation::NameDesktopEntry(window, QGuiApplication::desktopFileName());
        }
        return false;
    }
};
} // namespace

void NameDesktopEntryOnEveryWindow(QApplication &app)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        app.installEventFilter(new EntryNamer(&app));
}
