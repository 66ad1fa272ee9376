#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A storm of SIGTERM, SIGHUP and SIGINT at any moment of the run, from the first milliseconds
# of start-up to the save while quitting: the program always ends with status 0, and the
# preferences file is always whole. A storm before the window could show leaves the file
# exactly as it was.
source "$(dirname "$0")/e2e-lib.sh"

# The program catches quit signals from the first line of main, where it opens the pipe its
# handler writes to. Before that the dynamic loader is still mapping libraries and no code of the
# program has run, so no program could catch a signal then: each storm begins once the pipe is
# there.
has_socket() {
    local fd
    for fd in /proc/"$1"/fd/*; do
        [[ $(readlink "$fd" 2>/dev/null) == socket:* ]] && return 0
    done
    return 1
}

# storm <pid>: forty quit signals of all three kinds, as fast as they can be sent.
storm() {
    local i
    for ((i = 0; i < 40; i++)); do
        kill -TERM "$1" 2>/dev/null || return 0
        kill -HUP "$1" 2>/dev/null || return 0
        kill -INT "$1" 2>/dev/null || return 0
    done
}

mkdir -p "$(dirname "$prefs")"
stored=$'X=40\nY=50\nWhat=12\nValue=345\nmine=kept'
printf '%s\n' "$stored" >"$prefs"

for delay in 0 0.005 0.02 0.05 0.1 0.2 0.4; do
    start_quorril
    wait_until 5 has_socket "$quorril_pid" || fail "the program did not start"
    sleep "$delay"
    storm "$quorril_pid"
    expect_exit "$quorril_pid" 0 "a storm ${delay} s after the start"
    # Had the window been made, it saved exactly what it had read.
    [[ $(prefs_text) == "$stored" ]] ||
        fail "a storm ${delay} s after the start changed the file:" "$(prefs_text)"
done

start_quorril
await_window
enter_inputs 3 9000
storm "$quorril_pid"
expect_exit "$quorril_pid" 0 "a storm while the window is open"
expect_prefs "after the storm" "X=$win_x" "Y=$win_y" "What=3" "Value=9000" "mine=kept"
