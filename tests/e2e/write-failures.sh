#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A write that fails is handled where it happens and never ends the program: here stderr's reader
# has gone (as in `quorril 2>&1 | head -1`) and a file size limit leaves no room for a save (as a
# quota would). The program keeps running with its window, the old preferences file stays as it
# was, and once there is room again the state is saved when the window closes.
source "$(dirname "$0")/e2e-lib.sh"
command -v prlimit >/dev/null || { echo "prlimit is not installed"; exit 77; }

mkdir -p "$(dirname "$prefs")"
printf '%s\n' "X=100" "Y=80" "What=17.5" "Value=119.99" >"$prefs"
old=$(prefs_text)

stderr_pipe="$QUORRIL_SANDBOX/stderr"
mkfifo "$stderr_pipe"
(
    ulimit -S -f 0
    exec "$quorril" 2>"$stderr_pipe"
) &
quorril_pid=$!
started_pids+=("$quorril_pid")
# The reader opens the pipe and leaves at once: whatever the program says later finds no reader.
: <"$stderr_pipe"
await_window

enter_inputs 12.5 80
xdotool key Return
expect_copy stAmount "10.00"
# A save is due a second after the change; it fails for want of room and says so, to nobody.
if wait_until 3 has_exited "$quorril_pid"; then
    fail "the program ended with status $(exit_status "$quorril_pid") at a failed write"
fi
[[ $(prefs_text) == "$old" ]] || fail "the failed save changed the preferences file" "$(prefs_text)"
expect_copy stPlus "90.00"

prlimit --pid "$quorril_pid" --fsize=unlimited
kill -TERM "$quorril_pid"
expect_exit "$quorril_pid" 0 "SIGTERM once there is room"
expect_prefs "after SIGTERM" "X=100" "Y=80" "What=12.5" "Value=80"
