// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a launcher knows of the X server, for the window-manager tests:
//   startup_probe time              prints the server's current time stamp, as a launcher puts
//                                   into the DESKTOP_STARTUP_ID of a program it starts
//   startup_probe messages <ms>     prints every startup-notification message sent to the root
//                                   window during that many milliseconds, one a line
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <poll.h>
#include <string>
#include <string_view>

namespace {
// The server's time: the stamp of a property change on a window of our own.
int PrintTime(Display *display)
{
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    const Atom atom = XInternAtom(display, "QUORRIL_PROBE_TIME", False);
    const unsigned char byte = 0;
    XChangeProperty(display, window, atom, XA_STRING, 8, PropModeReplace, &byte, 1);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == PropertyNotify) {
            std::cout << event.xproperty.time << '\n';
            return 0;
        }
    }
}

int PrintMessages(Display *display, int milliseconds)
{
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XFlush(display);
    std::cout << "watching" << std::endl;
    // Messages arrive in 20-byte pieces, several senders possibly interleaved: one per window.
    std::map<Window, std::string> partial;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != ClientMessage || event.xclient.format != 8
                || (event.xclient.message_type != begin && event.xclient.message_type != more))
                continue;
            std::string &text = partial[event.xclient.window];
            if (event.xclient.message_type == begin)
                text.clear();
            const char *bytes = event.xclient.data.b;
            const std::size_t length = strnlen(bytes, 20);
            text.append(bytes, length);
            if (length < 20) {
                std::cout << text << std::endl;
                text.clear();
            }
        }
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 50);
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "startup_probe: cannot open the display\n";
        return 1;
    }
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "time")
        return PrintTime(display);
    if (command == "messages" && argc > 2)
        return PrintMessages(display, std::atoi(argv[2]));
    std::cerr << "usage: startup_probe time | messages <milliseconds>\n";
    return 2;
}
