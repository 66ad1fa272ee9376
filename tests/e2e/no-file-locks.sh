#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A runtime folder on a file system without file locks (sync_shim makes every flock fail with
# ENOLCK): the first start says so once and serves anyway, and a later start still finds it at
# its socket and hands over rather than opening a second copy.
source "$(dirname "$0")/e2e-lib.sh"
[[ -f ${QUORRIL_SYNC_SHIM:-} ]] || { echo "sync_shim is not built"; exit 77; }

without_locks() {
    LD_PRELOAD=$QUORRIL_SYNC_SHIM QUORRIL_SYNC_FAIL=flock "$@"
}

without_locks "$quorril" >>"$app_log" 2>&1 &
quorril_pid=$!
started_pids+=("$quorril_pid")
running_pid=$quorril_pid
await_window
first_window=$window
wait_until 5 test -S "$XDG_RUNTIME_DIR/quorril.socket" || fail "the running copy does not listen"
"$QUORRIL_SEND_CLOSE" "$first_window"
wait_until 10 window_gone "$first_window" || fail "the window did not close"

status=0
without_locks timeout 10 "$quorril" >>"$app_log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "the second start ended with status $status"
await_window_besides "$first_window"
[[ $(visible_windows | wc -l) == 1 ]] || fail "a second copy opened a window"
has_exited "$running_pid" && fail "the running copy ended"
said=$(grep -c "file locks do not work" "$app_log" || true)
[[ $said == 1 ]] || fail "the lack of file locks was said $said times" "$(cat "$app_log")"
screenshot
