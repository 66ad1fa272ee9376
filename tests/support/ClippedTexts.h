// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;

// What a person would see cut off, with the widget's current font: a label's text wider or taller
// than its contents (a wrapping label: more lines than fit), a label reaching beyond its window, or
// a button's caption wider than the room the style gives it. Each returns a line naming the
// widget and its text, or an empty text when everything shows whole.
QString ClippedText(const QLabel *label);
QString ClippedText(const QPushButton *button);

// The clipped texts among all labels and buttons inside `window` that have a text.
QStringList ClippedTexts(const QWidget *window);
