#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The display goes away under the running program (a dropped ssh -X, a crashed session): no
# handler of ours runs, yet what was typed a moment before is back at the next start. Runs on an
# X server of its own, which it kills.
source "$(dirname "$0")/e2e-lib.sh"
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }

number=$((200 + RANDOM % 500))
while [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; do
    number=$((number + 1))
done
start_display() {
    Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    server_pid=$!
    export DISPLAY=":$number"
    server_up() { xdpyinfo >/dev/null 2>&1; }
    wait_until 10 server_up || fail "the private X server did not start"
}
start_display
trap 'kill -KILL "$server_pid" 2>/dev/null || true; cleanup' EXIT

start_quorril
await_window
enter_inputs 5 777
# Stored within a moment of the last key, while the program runs on.
expect_prefs "while running" "X=$win_x" "Y=$win_y" "What=5" "Value=777"

kill -KILL "$server_pid"
wait "$server_pid" 2>/dev/null || true
wait_until 10 has_exited "$quorril_pid" || fail "the program did not end with its display"
echo "the program ended with status $(exit_status "$quorril_pid") when its display went away"

start_display
start_quorril
await_window
expect_position "$win_x" "$win_y" "restarted window"
expect_copy stPlus "815.85"
screenshot
