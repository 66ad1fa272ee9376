#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A logout through a real X session manager protocol (XSMP): when the session manager asks for
# the state before the session ends, Quorril saves it and keeps its window open, so a logout
# that the person then cancels leaves the window as it was.
source "$(dirname "$0")/e2e-lib.sh"

coproc manager { "$QUORRIL_SESSION_MANAGER"; }
started_pids+=("$manager_PID")
read -r -t 10 line <&"${manager[0]}" || fail "the session manager did not start"
[[ $line == SESSION_MANAGER=* ]] || fail "the session manager said: $line"
export SESSION_MANAGER=${line#SESSION_MANAGER=}

start_quorril
await_window
read -r -t 10 said <&"${manager[0]}" || fail "no client registered with the session manager"
[[ $said == registered ]] || fail "the session manager said '$said'"
enter_inputs 4 60
expect_prefs "a moment after typing" "X=$win_x" "Y=$win_y" "What=4" "Value=60"

# The window moves, and before its own save a moment later comes due, the session ends: the
# position in the file then can only come from the save that the logout asked for.
xdotool windowmove --sync "$window" 70 80
echo logout >&"${manager[1]}"
read -r -t 10 said <&"${manager[0]}" || fail "the session manager heard no answer"
[[ $said == "saved 1" ]] || fail "the session manager said '$said', expected 'saved 1'"
[[ $(prefs_text) == $'X=70\nY=80\nWhat=4\nValue=60' ]] ||
    fail "the logout's save is not in the file:" "$(prefs_text)"
read -r -t 10 said <&"${manager[0]}" || fail "the logout was not cancelled"
[[ $said == cancelled ]] || fail "the session manager said '$said', expected 'cancelled'"

window_gone "$window" && fail "the logout closed the window"
has_exited "$quorril_pid" && fail "the logout ended the program"
# Still the same window, and it still takes input.
xdotool windowfocus --sync "$window"
click_at 200 24
xdotool key Return
expect_copy stAmount "2.40"

# The session manager goes away (it crashed, or was restarted): Quorril goes on, and an input
# typed a moment before is kept.
click_at 96 24
xdotool key ctrl+a
type_text "5"
pkill -KILL -f "^$QUORRIL_SESSION_MANAGER" || fail "the session manager was not running"
manager_gone() { ! pgrep -f "^$QUORRIL_SESSION_MANAGER" >/dev/null; }
wait_until 5 manager_gone || fail "the session manager did not end"
before=$(cpu_ticks)
sleep 2
has_exited "$quorril_pid" &&
    fail "losing the session manager ended the program (status $(exit_status "$quorril_pid"))"
spent=$(($(cpu_ticks) - before))
((spent < 40)) || fail "the program spins without its session manager: $spent ticks in 2 s"
expect_prefs "after losing the session manager" "X=70" "Y=80" "What=5" "Value=60"
xdotool windowfocus --sync "$window"
click_at 200 24
xdotool key Return
expect_copy stAmount "3.00"
