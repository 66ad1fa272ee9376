// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ErrorMsg.h"

#include "dialogs/NotifyWindow.h"
#include "dialogs/Pictures.h"

#include <QLabel>

void ErrorMsg(const QString &message)
{
    // A picture that could not be read leaves the canvas empty; the message still shows.
    NotifyWindow()->Canvas1()->setPixmap(alert48());
    NotifyWindow()->stMsg()->setText(message);
    NotifyWindow()->ShowModal();
}
