// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figures.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <xcb/xcb.h>

// Sees the measured programs' windows from outside, as a second X client, so neither program
// needs a hook of any kind. It needs a bare X server without a window manager (Xvfb): top-level
// windows are then children of the root window, whose map notifications it listens to, and they
// are told apart by their _NET_WM_PID. A window counts as painted once both its menu bar and the
// place of the Calculate button show more than one colour; the root is cleared to plain black
// first, so nothing a program has not drawn can pass for content.
class WindowWatcher
{
public:
    // An empty name means $DISPLAY.
    explicit WindowWatcher(const std::string &display);
    ~WindowWatcher();
    WindowWatcher(const WindowWatcher &) = delete;
    WindowWatcher &operator=(const WindowWatcher &) = delete;

    bool Connected() const;
    // Waits until a top-level window of `pid` is mapped and painted and returns that moment;
    // nothing when the deadline passes first or `keepWaiting` says to stop.
    std::optional<Clock::time_point> WaitForPaintedWindow(pid_t pid, Clock::time_point deadline,
                                                          const std::function<bool()> &keepWaiting);
    // Keeps reading X events until the moment has passed.
    void IdleUntil(Clock::time_point until);
    // Whether a top-level window of `pid` has been mapped since the watcher started.
    bool SawWindowOf(pid_t pid);

private:
    void HandleEvents();
    void HandleMap(xcb_window_t window, bool overrideRedirect);
    std::optional<pid_t> PidOf(xcb_window_t window);
    bool IsPainted(xcb_window_t window);
    bool RegionHasContent(xcb_window_t window, int x, int y, int width, int height);
    void WaitForEvents(int timeoutMs);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    std::map<xcb_window_t, pid_t> m_mapped;
    std::set<pid_t> m_pidsSeen;
};
