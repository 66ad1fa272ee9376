#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Closing the window saves its state and leaves the program running; starting the program again
# hands over to the running copy, which opens a new window where the old one was, with its inputs
# calculated. That holds even when the lock file has been replaced by something else meanwhile.
source "$(dirname "$0")/e2e-lib.sh"

start_quorril
running_pid=$quorril_pid
await_window
first_window=$window

xdotool windowmove --sync "$window" 100 120
click btnClear
click edPercent
type_text "50"
# Tab follows the keyboard order from the percent field to the value field.
xdotool key Tab
type_text "8"

"$QUORRIL_SEND_CLOSE" "$window"
wait_until 10 window_gone "$first_window" || fail "the window did not close"
expect_prefs "window closed" "X=100" "Y=120" "What=50" "Value=8"
has_exited "$running_pid" && fail "closing the window ended the program"

status=0
timeout 10 "$quorril" >>"$app_log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "the second start ended with status $status, expected 0"
has_exited "$running_pid" && fail "the running copy ended when started again"

await_window
[[ $window != "$first_window" ]] || fail "the closed window was shown again instead of a new one"
expect_position 100 120 "reopened window"
# Nothing was calculated before the close: these results come from the restored inputs.
expect_copy stAmount "4.00"
expect_copy stPlus "12.00"
screenshot

# The lock file replaced by a link while the copy runs: a start still finds the running copy at
# its socket instead of becoming a second one.
second_window=$window
"$QUORRIL_SEND_CLOSE" "$second_window"
wait_until 10 window_gone "$second_window" || fail "the reopened window did not close"
rm "$XDG_RUNTIME_DIR/quorril.lock"
ln -s "$QUORRIL_SANDBOX/nowhere" "$XDG_RUNTIME_DIR/quorril.lock"
status=0
timeout 10 "$quorril" >>"$app_log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "the start beside a replaced lock file ended with status $status"
await_window_besides "$first_window $second_window"
[[ $(visible_windows | wc -l) == 1 ]] || fail "a second copy opened a window"
has_exited "$running_pid" && fail "the running copy ended"
[[ ! -e $QUORRIL_SANDBOX/nowhere ]] || fail "the lock file's link was followed"
