// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Every message Quorril prints goes through this one category, "quorril": Qt's default handler
// writes it to stderr as "quorril: <message>", and QT_LOGGING_RULES can silence or widen it. It
// works before the application object exists, so the hand-over to a running copy uses it too.
Q_DECLARE_LOGGING_CATEGORY(QuorrilLog)
