// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/X11Activation.h"

#include "platform/LibraryFunctions.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <memory>

// Only libxcb's types and constants: its functions are reached through Xcb below.
#include <xcb/xcb.h>

namespace {

// The libxcb functions activation needs, from the libxcb that Qt's X11 platform has loaded.
struct Xcb
{
    decltype(&xcb_change_property) changeProperty;
    decltype(&xcb_flush) flush;
    decltype(&xcb_get_geometry) getGeometry;
    decltype(&xcb_get_geometry_reply) getGeometryReply;
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_send_event) sendEvent;
};

std::optional<Xcb> LoadXcb()
{
    LibraryFunctions library(QStringLiteral("xcb"), 1);
    Xcb xcb{};
    library.Resolve(xcb.changeProperty, "xcb_change_property");
    library.Resolve(xcb.flush, "xcb_flush");
    library.Resolve(xcb.getGeometry, "xcb_get_geometry");
    library.Resolve(xcb.getGeometryReply, "xcb_get_geometry_reply");
    library.Resolve(xcb.internAtom, "xcb_intern_atom");
    library.Resolve(xcb.internAtomReply, "xcb_intern_atom_reply");
    library.Resolve(xcb.sendEvent, "xcb_send_event");
    if (!library.Complete())
        return std::nullopt;
    return xcb;
}

const Xcb *LoadedXcb()
{
    static const std::optional<Xcb> xcb = LoadXcb();
    return xcb.has_value() ? &*xcb : nullptr;
}

xcb_atom_t Atom(const Xcb &xcb, xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb.internAtomReply(connection, xcb.internAtom(connection, 0, std::strlen(name), name),
                            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t RootOf(const Xcb &xcb, xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb.getGeometryReply(connection, xcb.getGeometry(connection, window), nullptr), &std::free);
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Startup-notification messages travel as a run of 20-byte client messages to the root window.
void SendStartupMessage(const Xcb &xcb, xcb_connection_t *connection, xcb_window_t root,
                        xcb_window_t from, const QByteArray &message)
{
    const xcb_atom_t begin = Atom(xcb, connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(xcb, connection, "_NET_STARTUP_INFO");
    const QByteArray bytes = message + '\0';
    for (qsizetype offset = 0; offset < bytes.size(); offset += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = offset == 0 ? begin : more;
        std::memcpy(event.data.data8, bytes.constData() + offset,
                    std::min<qsizetype>(20, bytes.size() - offset));
        xcb.sendEvent(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                      reinterpret_cast<const char *>(&event));
    }
}

void RequestActivation(const Xcb &xcb, xcb_connection_t *connection, xcb_window_t root,
                       xcb_window_t window, std::uint32_t time)
{
    const xcb_atom_t userTime = Atom(xcb, connection, "_NET_WM_USER_TIME");
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, window, userTime, XCB_ATOM_CARDINAL, 32,
                       1, &time);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(xcb, connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = time;
    xcb.sendEvent(connection, 0, root,
                  XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                  reinterpret_cast<const char *>(&event));
}
} // namespace

namespace X11Activation {

std::optional<std::uint32_t> LaunchTime(const QString &startupId)
{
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
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "remove: ID=\"" + quoted + '"';
}

void ActivateWithStartupId(QWidget *window, const QString &startupId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const Xcb *xcb = LoadedXcb();
    const std::optional<std::uint32_t> time = LaunchTime(startupId);
    if (x11 == nullptr || xcb == nullptr || window->windowHandle() == nullptr) {
        window->activateWindow();
        return;
    }
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(*xcb, connection, id);
    if (time)
        RequestActivation(*xcb, connection, root, id, *time);
    else
        window->activateWindow();
    SendStartupMessage(*xcb, connection, root, id, RemoveMessage(startupId));
    xcb->flush(connection);
}

void NameDesktopEntry(QWindow *window, const QString &applicationId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const Xcb *xcb = LoadedXcb();
    if (x11 == nullptr || xcb == nullptr || applicationId.isEmpty())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t utf8 = Atom(*xcb, connection, "UTF8_STRING");
    const QByteArray name = applicationId.toUtf8();
    for (const char *property : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"})
        xcb->changeProperty(connection, XCB_PROP_MODE_REPLACE, id, Atom(*xcb, connection, property),
                            utf8, 8, static_cast<std::uint32_t>(name.size()), name.constData());
    xcb->flush(connection);
}

} // namespace X11Activation
