// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

// The single implicit instance of a window class: the open window, or a new one when none is
// open. A window that has closed is never handed out again, even while it still waits for its
// deferred deletion; `Window` tells that by IsClosed().
template <class Window> class SingleInstance
{
public:
    // The open window, or what `make()` returns.
    template <class Make> Window *Get(Make make)
    {
        if (Open() == nullptr)
            m_open = make();
        return m_open;
    }
    // The open window, or null.
    Window *Open() const { return m_open.isNull() || m_open->IsClosed() ? nullptr : m_open.data(); }

private:
    QPointer<Window> m_open;
};
