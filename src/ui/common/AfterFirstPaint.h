// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs `work` once, after `window` has painted for the first time: what the first frame does not
// need waits until the person sees the window. Nothing runs if the window goes first.
void AfterFirstPaint(QWidget *window, std::function<void()> work);
