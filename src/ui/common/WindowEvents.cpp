// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WindowEvents.h"

#include <QTimer>
#include <QWidget>

namespace {
// A QObject child of the window that filters the window's own events; as a child it is deleted
// together with the window, so the handler is never called after the window is gone.
class WindowEventWatcher : public QObject
{
public:
    WindowEventWatcher(QWidget *window, QEvent::Type type, std::function<bool()> handler)
        : QObject(window), m_type(type), m_handler(std::move(handler))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only events of the chosen type sent to the window itself reach the handler; a false
        // return detaches the filter and defers the deletion, since the watcher is still inside
        // its own eventFilter call.
        if (watched == parent() && event->type() == m_type && !m_handler()) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        // Returning false lets the window handle every event as it would without the watcher.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<bool()> m_handler;
};
} // namespace

void WatchWindowEvents(QWidget *window, QEvent::Type type, std::function<bool()> handler)
{
    new WindowEventWatcher(window, type, std::move(handler));
}

void AfterFirstPaint(QWidget *window, std::function<void()> work)
{
    WatchWindowEvents(window, QEvent::Paint, [window, work = std::move(work)] {
        // The paint is still going on; the frame is flushed once it returns.
        QTimer::singleShot(0, window, work);
        // False ends the watch after the first paint, so `work` is scheduled at most once.
        return false;
    });
}
