// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// Sets the application palette for one test and puts the previous one back.
struct PaletteScope
{
    QPalette saved = QApplication::palette();
    ~PaletteScope() { QApplication::setPalette(saved); }
};

// A desktop's palette in its light or its dark appearance.
inline QPalette DesktopPalette(bool dark)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::WindowText,
                     dark ? QColor(0xF0, 0xF0, 0xF0) : QColor(0x00, 0x00, 0x00));
    return palette;
}
