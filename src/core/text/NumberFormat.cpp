// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/NumberFormat.h"

#include <QLocale>

namespace {

bool IsGroupingSpace(QStringView separator)
{
    return separator == u" " || separator == u"\u00A0" || separator == u"\u202F";
}

bool IsGroupingApostrophe(QStringView separator)
{
    return separator == u"'" || separator == u"\u2019";
}

} // namespace

NumberFormat::NumberFormat(const QLocale &locale)
    : m_decimal(locale.decimalPoint()), m_group(locale.groupSeparator())
{
    // A locale without a decimal separator of its own (none in Qt's data today) keeps the C one.
    if (m_decimal.isEmpty())
        m_decimal = QStringLiteral(".");
    // A copy must paste into the user's spreadsheet as a number. Spreadsheets read thousands
    // grouped with a no-break space or an ASCII apostrophe, but LibreOffice 7.4 takes French
    // "1\u202F234,56" and Swiss "1\u2019234.56", as Qt's locale data writes them, for text; the
    // look is nearly the same.
    if (m_group == u"\u202F")
        m_group = QStringLiteral("\u00A0");
    else if (m_group == u"\u2019")
        m_group = QStringLiteral("'");
    // Nothing can group with the decimal separator itself.
    if (m_group == m_decimal)
        m_group.clear();
}

bool NumberFormat::IsCForm() const
{
    return m_decimal == u"." && m_group == u",";
}

bool NumberFormat::GroupsWithSpace() const
{
    return IsGroupingSpace(m_group);
}

bool NumberFormat::GroupsWithApostrophe() const
{
    return IsGroupingApostrophe(m_group);
}
