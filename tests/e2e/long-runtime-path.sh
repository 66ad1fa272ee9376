#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A runtime folder whose path is too long for a Unix socket's address (108 bytes or more): the
# running copy cannot listen and says so on stderr, yet a second start still opens no second
# copy; it leaves with status 0 within its time budget.
source "$(dirname "$0")/e2e-lib.sh"

long="$XDG_RUNTIME_DIR/$(printf 'a%.0s' {1..60})/$(printf 'b%.0s' {1..60})"
mkdir -p "$long"
chmod 700 "$XDG_RUNTIME_DIR" "$long" "$(dirname "$long")"
export XDG_RUNTIME_DIR=$long
((${#long} + 15 >= 108)) || fail "the fixture's path is not too long: ${#long} bytes"

start_quorril
await_window
first_window=$window
listen_failure() { grep -q "cannot listen" "$app_log"; }
wait_until 5 listen_failure || fail "the failure to listen was not said"

began=$(now_ms)
status=0
timeout 20 "$quorril" >>"$app_log" 2>&1 || status=$?
took=$(($(now_ms) - began))
[[ $status == 0 ]] || fail "the second start ended with status $status"
((took <= 8000)) || fail "the second start took $took ms"
[[ $(visible_windows | wc -l) == 1 ]] || fail "a second copy opened a window"
has_exited "$quorril_pid" && fail "the running copy ended"
grep -m1 "cannot listen" "$app_log"
