// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/X11Activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Interns `name` with a blocking round trip to the X server; a failed request gives no reply and
// so XCB_ATOM_NONE. xcb allocates the reply with malloc, hence std::free as the deleter.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The root window of the screen that `window` is on, read from a geometry round trip;
// XCB_WINDOW_NONE when the request fails.
xcb_window_t RootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Startup-notification messages travel as a run of 20-byte client messages to the root window.
void SendStartupMessage(xcb_connection_t *connection, xcb_window_t root, xcb_window_t from,
                        const QByteArray &message)
{
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    // The terminating NUL is sent as part of the message. Example: 25 bytes plus the NUL make 26,
    // so two events go out: the first tagged _NET_STARTUP_INFO_BEGIN with 20 bytes, the second
    // tagged _NET_STARTUP_INFO with 6 bytes, zero-padded by the value-initialised event.
    const QByteArray bytes = message + '\0';
    for (qsizetype offset = 0; offset < bytes.size(); offset += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = offset == 0 ? begin : more;
        std::memcpy(event.data.data8, bytes.constData() + offset,
                    std::min<qsizetype>(20, bytes.size() - offset));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
}

void RequestActivation(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                       std::uint32_t time)
{
    const xcb_atom_t userTime = Atom(connection, "_NET_WM_USER_TIME");
    // The window's user time is set to the launch's time before the request, so the property and
    // the activation message carry the same moment.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, userTime, XCB_ATOM_CARDINAL, 32,
                        1, &time);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = time;
    // EWMH requests to the window manager go to the root window with these two masks.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}
} // namespace

namespace X11Activation {

std::optional<std::uint32_t> LaunchTime(const QString &startupId)
{
    // The last "_TIME" counts and everything after it must be a whole number: "x_TIME12345" gives
    // 12345, while "x_TIME" or "x_TIME12a" gives nothing. Zero, which X reserves for CurrentTime,
    // and values beyond 32 bits are refused too.
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    const qulonglong time = startupId.mid(at + 5).toULongLong(&ok);
    if (!ok || time == 0 || time > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(time);
}

QByteArray RemoveMessage(const QString &startupId)
{
    QByteArray quoted = startupId.toUtf8();
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: a"b\c becomes remove: ID="a\"b\\c".
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "remove: ID=\"" + quoted + '"';
}

void ActivateWithStartupId(QWidget *window, const QString &startupId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const std::optional<std::uint32_t> time = LaunchTime(startupId);
    // Without Qt's X11 interface or a native window, only Qt's own activation runs and no remove
    // message is sent.
    if (x11 == nullptr || window->windowHandle() == nullptr) {
        window->activateWindow();
        return;
    }
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    // An id without a usable time still ends its launch sequence below; only the activation falls
    // back to Qt's.
    if (time)
        RequestActivation(connection, root, id, *time);
    else
        window->activateWindow();
    SendStartupMessage(connection, root, id, RemoveMessage(startupId));
    // Flushed so that the requests leave now rather than at Qt's next flush.
    xcb_flush(connection);
}

void NameDesktopEntry(QWindow *window, const QString &applicationId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Nothing is written without Qt's X11 interface or with an empty id.
    if (x11 == nullptr || applicationId.isEmpty())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const QByteArray name = applicationId.toUtf8();
    // Both properties get the same UTF-8 name, replacing any earlier value.
    for (const char *property : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"})
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, property), utf8,
                            8, static_cast<std::uint32_t>(name.size()), name.constData());
    xcb_flush(connection);
}

} // namespace X11Activation
