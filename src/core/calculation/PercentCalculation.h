// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The three result label texts, sign piece included ("= 30.00", "+ 230.00", "- 170.00").
struct ResultTexts
{
    QString amount;
    QString increased;
    QString decreased;
};

// "What is <percent> % of <value>?": the amount, the value increased by it and decreased by it.
// A negative percent counts as 0; any text is accepted.
ResultTexts CalculateResults(QStringView percentText, QStringView valueText);
