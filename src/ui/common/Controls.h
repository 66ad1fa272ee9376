// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the fixed layouts are all made the same way: a direct child of their window's
// content, named (the name the accessors, the tests and screen readers find it by) and placed
// in logical pixels (the points of the layout as drawn) from the content's top-left corner.
template <class Control> Control *MakeControl(QWidget *parent, QLatin1StringView name, QRect place)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// A single-line plain-text label; texts are never read as markup.
QLabel *MakeLabel(QWidget *parent, QLatin1StringView name, QRect place, const QString &text);
// A single-line text field that takes any text up to kMaxFieldLength characters and refuses a
// longer one whole, never cutting it short.
QLineEdit *MakeField(QWidget *parent, QLatin1StringView name, QRect place);
// A push button that is neither the default button nor becomes it when focused: Return in a
// field must not press it.
QPushButton *MakeButton(QWidget *parent, QLatin1StringView name, QRect place, const QString &text);
