// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The window for a person who cannot see it or cannot use a mouse: what a screen reader says of
// the fields and the results, and the keys that copy each result.
#include "calc/MainWindow.h"

#include "calc/ResultLabel.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Ctrl with the result's row, top to bottom. Neither the fields (which claim the standard editing
// keys) nor the menus (Ctrl+Q, Ctrl+L and the Edit keys) use a digit.
constexpr QKeyCombination kCopyAmount = Qt::CTRL | Qt::Key_1;
constexpr QKeyCombination kCopyIncreased = Qt::CTRL | Qt::Key_2;
constexpr QKeyCombination kCopyDecreased = Qt::CTRL | Qt::Key_3;
} // namespace

void MainWindow::DescribeControls()
{
    // "What is [percent] % of [value]": each label names the field after it.
    m_edPercent->setAccessibleName(tr("Percent"));
    m_StaticText2->setBuddy(m_edPercent);
    m_edValue->setAccessibleName(tr("Value"));
    m_StaticText1->setBuddy(m_edValue);

    // A result's name is its text; the description says which result it is.
    m_stAmount->setAccessibleDescription(tr("The amount: the percent of the value"));
    m_stPlus->setAccessibleDescription(tr("The value increased by the amount"));
    m_stMinus->setAccessibleDescription(tr("The value decreased by the amount"));
}

void MainWindow::AddCopyShortcuts()
{
    // The shortcuts and a screen reader's action copy as a press does.
    const auto copyOn = [this](ResultLabel *result, QKeyCombination keys) {
        result->SetCopyShortcut(keys);
        connect(result, &ResultLabel::CopyRequested, this,
                [this, result] { CopyTo(result->text()); });
    };
    copyOn(m_stAmount, kCopyAmount);
    copyOn(m_stPlus, kCopyIncreased);
    copyOn(m_stMinus, kCopyDecreased);
}
