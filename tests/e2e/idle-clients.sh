#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A hundred clients that connect to the reopen socket and never send a line, with the program
# limited to 64 descriptors: it does not spin, a later start still hands over, and SIGTERM still
# saves the state.
source "$(dirname "$0")/e2e-lib.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

(
    ulimit -n 64
    exec "$quorril" >>"$app_log" 2>&1
) &
quorril_pid=$!
started_pids+=("$quorril_pid")
await_window
enter_inputs 8 250

hold_idle_clients 100 4
sleep 0.5

# CPU time over two seconds: a loop around a failing accept() would take the whole of it.
before=$(cpu_ticks)
sleep 2
spent=$(($(cpu_ticks) - before))
echo "CPU while the clients hang on: $spent ticks in 2 s ($(getconf CLK_TCK) a second)"
((spent < 40)) || fail "the program spins while clients hang on: $spent ticks in 2 s"

status=0
timeout 15 "$quorril" >>"$app_log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "a start beside the idle clients ended with status $status"
has_exited "$quorril_pid" && fail "the running copy ended"

kill -TERM "$quorril_pid"
expect_exit "$quorril_pid" 0 "SIGTERM beside the idle clients"
expect_prefs "after SIGTERM" "X=$win_x" "Y=$win_y" "What=8" "Value=250"
kill "$idle_clients" 2>/dev/null || true
