// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Appearance.h"

#include "common/WindowEvents.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace {

struct InkShades
{
    QColor onLight;
    QColor onDark;
};

InkShades Shades(Appearance::Ink ink)
{
    switch (ink) {
    case Appearance::Ink::Result:
        return {QColor(0x00, 0x40, 0x80), QColor(0x8C, 0xC0, 0xFF)};
    case Appearance::Ink::Hint:
        return {QColor(0x00, 0x80, 0x00), QColor(0x6C, 0xD0, 0x6C)};
    case Appearance::Ink::Link:
        break;
    }
    return {QColor(0x00, 0x00, 0xFF), QColor(0x8A, 0xB4, 0xF8)};
}

} // namespace

namespace Appearance {

bool IsDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
           < palette.color(QPalette::WindowText).lightness();
}

void SetInk(QWidget *widget, Ink ink)
{
    const InkShades shades = Shades(ink);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText,
                     IsDark(widget->window()->palette()) ? shades.onDark : shades.onLight);
    widget->setPalette(palette);
}

void FollowPalette(QWidget *window, std::function<void()> apply)
{
    // A palette set on a child (our inks) reaches only that child, so applying the inks never
    // calls itself again.
    WatchWindowEvents(window, QEvent::PaletteChange, [apply = std::move(apply)] {
        apply();
        return true;
    });
}

} // namespace Appearance
