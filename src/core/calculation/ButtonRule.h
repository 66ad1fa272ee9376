// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The one rule behind the Calculate and Clear buttons and their File menu items: Calculate when
// both fields hold text, Clear when either does. Empty means no characters at all; a blank or
// letters count as text, since the calculation accepts any text.
inline bool CanCalculate(QStringView percentText, QStringView valueText)
{
    return !percentText.isEmpty() && !valueText.isEmpty();
}

inline bool CanClear(QStringView percentText, QStringView valueText)
{
    return !percentText.isEmpty() || !valueText.isEmpty();
}
