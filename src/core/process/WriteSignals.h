// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGPIPE and SIGXFSZ end a process at a failed write by default: a message to stderr whose
// reader has gone (`quorril 2>&1 | head -1`), a save beyond a file size limit. Quorril handles
// such failures where they happen, like a full disk, so the signals must not end it unsaved.
namespace WriteSignals {
// From here on, those writes fail with EPIPE or EFBIG instead. Called first thing in main. The
// signals are caught rather than ignored, so that programs started from here (the desktop's
// calculator) get their default actions back.
void Disarm();
} // namespace WriteSignals
