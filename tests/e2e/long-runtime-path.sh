#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A runtime folder whose path is too long for a Unix socket's address (108 bytes or more) still
# makes one running copy: a second start hands over to it at once, with no second copy, and the
# running copy brings its window back.
source "$(dirname "$0")/e2e-lib.sh"

long="$XDG_RUNTIME_DIR/$(printf 'a%.0s' {1..60})/$(printf 'b%.0s' {1..60})"
mkdir -p "$long"
chmod 700 "$XDG_RUNTIME_DIR" "$long" "$(dirname "$long")"
export XDG_RUNTIME_DIR=$long
((${#long} + 15 >= 108)) || fail "the fixture's path is not too long: ${#long} bytes"

start_quorril
running_pid=$quorril_pid
await_window
first_window=$window
wait_until 5 test -S "$long/quorril.socket" || fail "the running copy does not listen"
"$QUORRIL_SEND_CLOSE" "$first_window"
wait_until 10 window_gone "$first_window" || fail "the window did not close"

began=$(now_ms)
status=0
timeout 20 "$quorril" >>"$app_log" 2>&1 || status=$?
took=$(($(now_ms) - began))
[[ $status == 0 ]] || fail "the second start ended with status $status"
((took <= 3000)) || fail "the second start took $took ms to hand over"
await_window_besides "$first_window"
[[ $(visible_windows | wc -l) == 1 ]] || fail "a second copy opened a window"
has_exited "$running_pid" && fail "the running copy ended"
[[ ! -s $app_log ]] || fail "the program complained" "$(cat "$app_log")"
echo "hand-over through the long path: $took ms"
screenshot
