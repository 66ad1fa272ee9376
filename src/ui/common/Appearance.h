// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPalette;
class QWidget;

// The few colours of our own on top of the desktop's palette. Black texts and white fields come
// from the palette itself, which is never forced, so a dark desktop gets a dark window; only our
// inks are picked here, in a lighter shade when the palette is dark.
namespace Appearance {
enum class Ink
{
    Result, // the blue of the three results
    Hint,   // the green of the hint
    Link,   // the blue of the About window's links
};

// A palette is dark when its window is darker than the text drawn on it.
bool IsDark(const QPalette &palette);
// Draws `widget`'s text in `ink`, in the shade that suits the palette of the widget's window.
void SetInk(QWidget *widget, Ink ink);
// Calls `apply` whenever `window`'s palette changes (the desktop switching between light and
// dark), for as long as the window lives.
void FollowPalette(QWidget *window, std::function<void()> apply);
} // namespace Appearance
