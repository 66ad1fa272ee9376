// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowWatcher.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
namespace {
// Both programs lay their window out alike: the menu bar on top, then a fixed content area of
// this height with the Calculate button at this place.
constexpr int kContentHeight = 149;
// The Calculate button's rectangle, measured from the top of the content area: IsPainted needs a
// window at least 263 + 90 = 353 pixels wide and 149 high. kMenuSampleWidth is the width of the
// strip sampled from the left end of the menu bar.
constexpr int kButtonX = 263;
constexpr int kButtonY = 14;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 20;
constexpr int kMenuSampleWidth = 120;

// Between checks of a mapped window's pixels: fine enough for start-up times of tens of
// milliseconds, coarse enough not to keep the X server busy.
constexpr int kPixelPollMs = 1;
// While no window is mapped, only the liveness check wakes us; map events wake us at once.
constexpr int kLivenessPollMs = 10;

// XCB hands out replies, events and errors as malloc'd memory that the caller must free; Reply
// releases them with free on every return path.
struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// A blocking round trip to the server; on any error the reply is null and the result is
// XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    if (!reply)
        return XCB_ATOM_NONE;
    return reply->atom;
}
} // namespace

WindowWatcher::WindowWatcher(const std::string &display)
{
    int screenNumber = 0;
    // A null name makes xcb_connect use $DISPLAY and fill in the screen number from it. A failed
    // connect still returns an object in an error state, which is why Connected checks
    // xcb_connection_has_error rather than just null.
    m_connection = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
    if (!Connected())
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // Steps to the screen named in the display, stopping early if the server lists fewer screens.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;
    m_root = screen->root;
    // If this fails the atom stays NONE, PidOf then finds no property, and no window is ever
    // tracked.
    m_pidAtom = InternAtom(m_connection, "_NET_WM_PID");

    // Values must follow the order of the mask bits, background pixel before event mask.
    // SUBSTRUCTURE_NOTIFY on the root reports map, unmap and destroy of every top-level window.
    const std::uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                                 values);
    // A width and height of 0 clear to the window's far edges, so the whole root is repainted in
    // the new black.
    xcb_clear_area(m_connection, 0, m_root, 0, 0, 0, 0);
    // A round trip: the server handles every earlier request before it answers, so the event
    // selection is in force before any program is spawned.
    const Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

WindowWatcher::~WindowWatcher()
{
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

bool WindowWatcher::Connected() const
{
    return m_connection != nullptr && xcb_connection_has_error(m_connection) == 0;
}

std::optional<Clock::time_point>
WindowWatcher::WaitForPaintedWindow(pid_t pid, Clock::time_point deadline,
                                    const std::function<bool()> &keepWaiting)
{
    // Each pass first folds in pending events so m_mapped is current, then checks the pixels of
    // every mapped window of pid.
    while (Connected()) {
        HandleEvents();
        bool mapped = false;
        for (const auto &[window, owner] : m_mapped) {
            if (owner != pid)
                continue;
            mapped = true;
            if (IsPainted(window))
                return Clock::now();
        }
        // Checked after the pixel test, so a window found painted in the same pass is still
        // reported.
        if (!keepWaiting() || Clock::now() >= deadline)
            return std::nullopt;
        WaitForEvents(mapped ? kPixelPollMs : kLivenessPollMs);
    }
    return std::nullopt;
}

void WindowWatcher::IdleUntil(Clock::time_point until)
{
    while (Connected() && Clock::now() < until) {
        HandleEvents();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        // Waits for the time left plus one millisecond, kept between 1 and 100. For example 250 ms
        // left waits 100; a remainder truncated to 0 waits 1, so poll never spins with a zero
        // timeout.
        WaitForEvents(static_cast<int>(std::clamp<long long>(left.count() + 1, 1, 100)));
    }
    HandleEvents();
}

bool WindowWatcher::SawWindowOf(pid_t pid)
{
    HandleEvents();
    // m_pidsSeen is never erased, so this stays true after the window is unmapped or destroyed.
    return m_pidsSeen.contains(pid);
}

void WindowWatcher::HandleEvents()
{
    while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
        const Reply<xcb_generic_event_t> event(raw);
        // The mask drops the bit that marks events sent with SendEvent, so those are handled like
        // real ones.
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(raw);
            // Only maps of direct children of the root are tracked; other windows' events are
            // ignored.
            if (map->event == m_root)
                HandleMap(map->window, map->override_redirect != 0);
            break;
        }
        case XCB_UNMAP_NOTIFY:
            // Removing the window here means a window unmapped before it was painted no longer
            // counts in WaitForPaintedWindow.
            m_mapped.erase(reinterpret_cast<const xcb_unmap_notify_event_t *>(raw)->window);
            break;
        case XCB_DESTROY_NOTIFY:
            m_mapped.erase(reinterpret_cast<const xcb_destroy_notify_event_t *>(raw)->window);
            break;
        default:
            break;
        }
    }
}

void WindowWatcher::HandleMap(xcb_window_t window, bool overrideRedirect)
{
    // Menus and tooltips bypass the window manager; only real windows count.
    if (overrideRedirect)
        return;
    // The PID is read once, at map time; a window whose _NET_WM_PID is missing at that moment is
    // never tracked.
    if (const std::optional<pid_t> pid = PidOf(window)) {
        m_mapped[window] = *pid;
        m_pidsSeen.insert(*pid);
    }
}

std::optional<pid_t> WindowWatcher::PidOf(xcb_window_t window)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // Asks for a single 32-bit item and accepts it only with format 32 and at least 4 bytes.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof(pid));
    return static_cast<pid_t>(pid);
}

bool WindowWatcher::IsPainted(xcb_window_t window)
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        return false;
    const int width = geometry->width;
    const int height = geometry->height;
    // The content area is the bottom 149 rows and everything above it is the menu bar. For
    // example, at height 175 contentTop is 26: the menu strip is 120 × 26 at the top and the
    // button region covers x 263–353, y 40–60.
    if (width < kButtonX + kButtonWidth || height < kContentHeight)
        return false;
    const int contentTop = height - kContentHeight;
    const bool menuPainted =
        contentTop == 0 || RegionHasContent(window, 0, 0, kMenuSampleWidth, contentTop);
    return menuPainted
           && RegionHasContent(window, kButtonX, contentTop + kButtonY, kButtonWidth,
                               kButtonHeight);
}

bool WindowWatcher::RegionHasContent(xcb_window_t window, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // Any error is discarded; without a reply the region counts as not drawn.
    xcb_generic_error_t *error = nullptr;
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), ~0u),
        &error));
    std::free(error);
    if (!image)
        return false;
    const std::uint8_t *data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    // At 24 bits of depth a pixel takes four bytes and the fourth is padding; otherwise compare
    // whole bytes, which still tells a uniform region from a drawn one.
    if (image->depth == 24 && length == width * height * 4) {
        std::uint32_t first = 0;
        std::memcpy(&first, data, 4);
        // Compares each later pixel with the first, ignoring the padding byte. A 90 × 20 button
        // region is 7200 bytes, or 1800 pixels.
        for (int offset = 4; offset < length; offset += 4) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, data + offset, 4);
            if (((pixel ^ first) & 0x00ffffffu) != 0)
                return true;
        }
        return false;
    }
    // An empty image has no differing byte and counts as not drawn.
    return std::any_of(data, data + length, [data](std::uint8_t byte) { return byte != data[0]; });
}

void WindowWatcher::WaitForEvents(int timeoutMs)
{
    // Requests are buffered until flushed. poll only waits for the socket to become readable or
    // for the timeout, and its result is ignored because HandleEvents reads whatever has arrived.
    xcb_flush(m_connection);
    pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    ::poll(&descriptor, 1, timeoutMs);
}
