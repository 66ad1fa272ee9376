// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "product/Log.h"

// Warnings and above by default: a desktop program's stderr ends up in the session's journal.
Q_LOGGING_CATEGORY(QuorrilLog, "quorril", QtWarningMsg)
