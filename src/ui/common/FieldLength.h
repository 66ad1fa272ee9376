// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

class QLineEdit;

// The longest text a field takes. Nobody types a number of ten thousand characters; a paste that
// long is something else. Up to this length a field answers a key in about 2 ms and holds under
// 1 MB (bench/fields); at a million characters a key took 0.4 s and every cursor blink shaped the
// whole line again, and a hundred million froze the window for half a minute.
inline constexpr int kMaxFieldLength = 10'000;

// Keeps a field within kMaxFieldLength without ever cutting a text short, which would turn it
// into another number: a paste, a drop or a key that would make the text longer is refused
// whole, the field keeps what it had, and the person hears the beep and reads why beside the
// field.
class FieldLengthGuard : public QValidator
{
    Q_OBJECT
public:
    explicit FieldLengthGuard(QLineEdit *field);

    State validate(QString &text, int &cursor) const override;

private:
    QLineEdit *m_field;
};
