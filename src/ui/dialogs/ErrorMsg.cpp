// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ErrorMsg.h"

#include "dialogs/NotifyWindow.h"

void ErrorMsg(const QString &message)
{
    // The shared message window takes the text and shows itself without waiting.
    NotifyWindow::Instance()->ShowMessage(message);
}
