// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shows a message the user must see in the modal message window and returns at once. While a
// message window is open it is reused: its text is replaced and it comes to the front again.
void ErrorMsg(const QString &message);
