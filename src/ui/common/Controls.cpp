// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Controls.h"

#include "common/FieldLength.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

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
    // QLineEdit cuts text at 32767 characters by default; a pasted number cut short silently
    // would be calculated as another number. The guard refuses an overlong text whole instead.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setValidator(new FieldLengthGuard(field));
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
