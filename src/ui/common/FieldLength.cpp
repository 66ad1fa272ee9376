// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FieldLength.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>

FieldLengthGuard::FieldLengthGuard(QLineEdit *field) : QValidator(field), m_field(field) {}

// Receives the whole text the edit would produce, so a text of 10,000 characters passes and one of
// 10,001 is refused.
QValidator::State FieldLengthGuard::validate(QString &text, int & /*cursor*/) const
{
    if (text.size() <= kMaxFieldLength)
        return Acceptable;
    QApplication::beep();
    // The tip appears just below the field's bottom-left corner, with the limit written in the
    // locale's digit grouping.
    QToolTip::showText(m_field->mapToGlobal(QPoint(0, m_field->height())),
                       tr("Too long for a number: a field takes at most %1 characters.")
                           .arg(QLocale().toString(kMaxFieldLength)),
                       m_field);
    // Invalid makes the field drop the edit and keep its previous text.
    return Invalid;
}
