// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel *MakeLabel(QWidget *parent, QLatin1StringView name, QRect place, const QString &text)
{
    auto *label = MakeControl<QLabel>(parent, name, place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    return label;
}

QLineEdit *MakeField(QWidget *parent, QLatin1StringView name, QRect place)
{
    auto *field = MakeControl<QLineEdit>(parent, name, place);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return field;
}

QPushButton *MakeButton(QWidget *parent, QLatin1StringView name, QRect place, const QString &text)
{
    auto *button = MakeControl<QPushButton>(parent, name, place);
    button->setText(text);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
