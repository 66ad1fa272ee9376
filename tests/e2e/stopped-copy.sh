#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A running copy that is stopped (SIGSTOP) cannot answer, and its socket's queue fills up; a
# later start must not wait for it without limit, neither to connect nor for the answer, and must
# not become a second copy either. A start waiting for the stopped copy's answer ends at once when
# it is asked to quit. Once the copy runs again, a start brings its window back.
source "$(dirname "$0")/e2e-lib.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

start_quorril
running_pid=$quorril_pid
await_window
first_window=$window
kill -STOP "$running_pid"

# Connected, its request sent, the start waits for an answer that cannot come; SIGTERM ends that.
"$quorril" >>"$app_log" 2>&1 &
waiting_pid=$!
started_pids+=("$waiting_pid")
sleep 0.5
has_exited "$waiting_pid" && fail "the start beside a stopped copy did not wait for it"
began=$(now_ms)
kill -TERM "$waiting_pid"
wait_until 5 has_exited "$waiting_pid" || true
took=$(($(now_ms) - began))
((took <= 1000)) || fail "the waiting start took $took ms to end after SIGTERM"
status=$(exit_status "$waiting_pid")
[[ $status == 0 ]] || fail "the waiting start ended with status $status after SIGTERM"
echo "a waiting start ended $took ms after SIGTERM"

# Others already wait in the stopped copy's queue, so a blocking connect() would hang.
hold_idle_clients 40 15
sleep 0.3

began=$(now_ms)
status=0
timeout 30 "$quorril" >>"$app_log" 2>&1 || status=$?
took=$(($(now_ms) - began))
kill "$idle_clients" 2>/dev/null || true
kill -CONT "$running_pid"
[[ $status == 0 ]] || fail "the start beside a stopped copy ended with status $status"
((took <= 8000)) || fail "the start beside a stopped copy took $took ms"

"$QUORRIL_SEND_CLOSE" "$first_window"
wait_until 10 window_gone "$first_window" || fail "the window did not close"
began=$(now_ms)
status=0
timeout 10 "$quorril" >>"$app_log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "the start after SIGCONT ended with status $status"
await_window_besides "$first_window"
echo "hand-over to the resumed copy: $(($(now_ms) - began)) ms"
has_exited "$running_pid" && fail "the running copy ended"
screenshot
