// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <functional>

class QWidget;

// Calls `handler` whenever `window` itself receives an event of `type`, before the window
// handles it, for as long as the window lives or until `handler` returns false.
void WatchWindowEvents(QWidget *window, QEvent::Type type, std::function<bool()> handler);

// Runs `work` once, after `window` has painted for the first time: what the first frame does not
// need waits until the person sees the window. Nothing runs if the window goes first.
void AfterFirstPaint(QWidget *window, std::function<void()> work);
