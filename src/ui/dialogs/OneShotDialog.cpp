// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OneShotDialog.h"

#include <QCloseEvent>

// Only a close that stays accepted marks the dialog closed; an ignored close leaves it open and
// unmarked.
void OneShotDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        m_closed = true;
}

void OneShotDialog::done(int result)
{
    // Set before QDialog::done hides the dialog and emits its signals.
    m_closed = true;
    QDialog::done(result);
}
