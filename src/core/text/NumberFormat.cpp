// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/NumberFormat.h"

#include <QLocale>

namespace {

bool IsGroupingSpace(QStringView separator)
{
    return separator == u" " || separator == u"\u00A0" || separator == u"\u202F";
}

} // namespace

NumberFormat::NumberFormat(const QLocale &locale)
    : m_decimal(locale.decimalPoint()), m_group(locale.groupSeparator())
{
    // A locale without a decimal separator of its own (none in Qt's data today) keeps the C one.
    if (m_decimal.isEmpty())
        m_decimal = QStringLiteral(".");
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
