// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLocale;

// The two separators of the user's number settings, the only part of them that numbers in text
// depend on: the digits, their rounding and the exponent are the same everywhere. The default is
// the C form ("." and ","), which is also what English number settings use. Made from a QLocale
// where the program meets the user (QLocale::system(), which follows LC_ALL, LC_NUMERIC and LANG,
// not the language of the window's texts), and handed down, so that nothing below depends on the
// process's locale.
class NumberFormat
{
public:
    NumberFormat() = default;
    explicit NumberFormat(const QLocale &locale);

    const QString &DecimalSeparator() const { return m_decimal; }
    // The group separator the program writes: the locale's, except that a narrow no-break space
    // is written as a no-break space and U+2019 as an ASCII apostrophe, which spreadsheets read.
    const QString &GroupSeparator() const { return m_group; }
    // "." and ",": texts read and written exactly as in the C locale.
    bool IsCForm() const;
    // Whether the group separator is one of the spaces, where the three kinds of space
    // (U+0020, U+00A0 and U+202F) all count as it when reading.
    bool GroupsWithSpace() const;
    // Whether it is an apostrophe, where U+0027 and U+2019 both count when reading.
    bool GroupsWithApostrophe() const;

private:
    QString m_decimal = QStringLiteral(".");
    QString m_group = QStringLiteral(",");
};
