// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation and the handling of the two inputs.
#include "calc/MainWindow.h"

#include "calc/ResultLabel.h"
#include "calculation/ButtonRule.h"
#include "calculation/PercentCalculation.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
bool IsReturn(const QString &key)
{
    return key.startsWith(QChar(13));
}
} // namespace

void MainWindow::Calc()
{
    const ResultTexts results = CalculateResults(edPercent()->text(), edValue()->text());
    stAmount()->setText(results.amount);
    stPlus()->setText(results.increased);
    stMinus()->setText(results.decreased);
    stClick()->show();
    SaveSoon();
}

void MainWindow::ClearFields()
{
    // The fields' change handlers bring the buttons and menu items up to date.
    edPercent()->setText(QString());
    edValue()->setText(QString());
    stAmount()->setText(QString());
    stPlus()->setText(QString());
    stMinus()->setText(QString());
    stClick()->hide();
    edPercent()->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::edPercent_KeyDown(QLineEdit * /*field*/, const QString &key)
{
    if (IsReturn(key))
        edValue()->setFocus(Qt::TabFocusReason);
    return false;
}

bool MainWindow::edValue_KeyDown(QLineEdit * /*field*/, const QString &key)
{
    // Return calculates whatever the fields hold, even while Calculate is disabled.
    if (IsReturn(key))
        Calc();
    return false;
}

void MainWindow::edPercent_TextChange(QLineEdit * /*field*/)
{
    ApplyButtonRule();
}

void MainWindow::edValue_TextChange(QLineEdit * /*field*/)
{
    ApplyButtonRule();
}

void MainWindow::ApplyButtonRule()
{
    btnClear()->setEnabled(CanClear(edPercent()->text(), edValue()->text()));
    btnCalc()->setEnabled(CanCalculate(edPercent()->text(), edValue()->text()));
    HandleMenuStatus();
}

void MainWindow::btnCalc_Action(QPushButton * /*button*/)
{
    Calc();
}

void MainWindow::btnClear_Action(QPushButton * /*button*/)
{
    ClearFields();
}
