// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A window of one fixed size is never maximised or made full screen: such a request is undone at
// once, so the window keeps its size and its place. Window managers' own frames offer neither for
// a window that cannot be resized, but Qt's client-side frame on Wayland (GNOME) draws its
// maximise button whatever the window's flags say, and a press on it had the compositor move the
// window into the corner of the screen.
void KeepFixedSizeWindowNormal(QWidget *window);
