// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
//
// send_close_request <window id>: asks a window to close the way a window manager's close button
// does, with a WM_DELETE_WINDOW message. The end-to-end display runs no window manager, and
// xdotool can only destroy a window, which tears it away from its program without any close
// handling.
#include <X11/Xlib.h>

#include <charconv>
#include <iostream>
#include <string_view>

namespace {
// Accepts the decimal ids that xdotool prints and the hexadecimal ones of xwininfo.
bool ParseWindowId(std::string_view text, Window &window)
{
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, window, base);
    return error == std::errc() && stop == end && window != 0;
}
} // namespace

int main(int argc, char **argv)
{
    Window window = 0;
    if (argc != 2 || !ParseWindowId(argv[1], window)) {
        std::cerr << "usage: send_close_request <window id>\n";
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "send_close_request: cannot open the display\n";
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // An unknown window ends the program here, through Xlib's default error handler.
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
