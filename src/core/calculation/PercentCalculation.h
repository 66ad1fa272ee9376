// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/NumberFormat.h"

#include <QString>

// The three results as numbers ("30.00", "230.00", "170.00"), each as a result label shows it
// after its sign piece and as a copy of it reads.
struct ResultNumbers
{
    QString amount;
    QString increased;
    QString decreased;
};

// The three result label texts, sign piece included ("= 30.00", "+ 230.00", "- 170.00").
struct ResultTexts
{
    QString amount;
    QString increased;
    QString decreased;
};

// "What is <percent> % of <value>?": the amount, the value increased by it and decreased by it.
// A negative percent counts as 0; any text is accepted. The texts are read, and the numbers
// written, in the given number format (the C form unless told otherwise).
ResultNumbers CalculateResultNumbers(QStringView percentText, QStringView valueText,
                                     const NumberFormat &format = NumberFormat());
// The same, as the result labels show them.
ResultTexts CalculateResults(QStringView percentText, QStringView valueText,
                             const NumberFormat &format = NumberFormat());
