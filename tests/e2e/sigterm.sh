#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# SIGTERM closes the window through its normal close handling: the position and inputs are saved,
# the program exits 0, and the next start opens where it was left with those inputs.
source "$(dirname "$0")/e2e-lib.sh"

start_quorril
await_window

xdotool windowmove --sync "$window" 37 58
enter_inputs 12.5 80
# Wait until the typing has been handled: the copy shows the window has caught up.
xdotool key Return
expect_copy stAmount "10.00"

kill -TERM "$quorril_pid"
expect_exit "$quorril_pid" 0 "SIGTERM"
expect_prefs "after SIGTERM" "X=37" "Y=58" "What=12.5" "Value=80"

start_quorril
await_window
expect_position 37 58 "restarted window"
expect_copy stPlus "90.00"
screenshot
