#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How often the preferences file is rewritten, counted as the renames that put a new file in its
# place or create it (inotify): a first start writes it once, a start that changes nothing and a close that
# changes nothing never, and steady typing reaches the disk every second or so, not only once the
# typing stops.
source "$(dirname "$0")/e2e-lib.sh"
command -v inotifywait >/dev/null || { echo "inotifywait is not installed (inotify-tools)"; exit 77; }

folder=$(dirname "$prefs")
mkdir -p "$folder"
events="$QUORRIL_SANDBOX/prefs-events"
watcher_log="$QUORRIL_SANDBOX/watcher.log"
inotifywait -m -e moved_to -e create --format '%e %f' "$folder" >"$events" 2>"$watcher_log" &
started_pids+=($!)
watching() { grep -q "Watches established" "$watcher_log"; }
wait_until 5 watching || fail "inotifywait did not start watching $folder"

rewrites() {
    grep -cE '^(MOVED_TO|CREATE) quorril.prefs$' "$events" || true
}

# expect_rewrites <count> <what>: the file has been replaced exactly that often so far.
expect_rewrites() {
    local seen
    seen=$(rewrites)
    ((seen == $1)) || fail "$2: the preferences file was rewritten $seen times, expected $1"
}

# Longer than the program waits after a change before it saves.
settle() {
    sleep 2.5
}

quit_quorril() {
    xdotool key ctrl+q
    expect_exit "$quorril_pid" 0 "$1"
}

start_quorril
await_window
settle
expect_rewrites 1 "first start"
expect_prefs "first start" "X=-1" "Y=-1" "What=17.5" "Value=119.99"
# The close stores where the window stood: the one change since the defaults.
quit_quorril "first close"
expect_rewrites 2 "first close"

start_quorril
await_window
settle
expect_rewrites 2 "a start that changes nothing"
quit_quorril "a close that changes nothing"
expect_rewrites 2 "a close that changes nothing"

start_quorril
await_window
click edPercent
xdotool key ctrl+a BackSpace
# Four seconds of typing, a key every tenth of a second.
xdotool type --delay 100 "1234567890123456789012345678901234567890" &
typist=$!
started_pids+=("$typist")
typing_saved() {
    [[ $(prefs_text) == *$'\nWhat=1'* ]]
}
wait_until 3 typing_saved || fail "after 2.5 s of steady typing nothing was saved" "$(prefs_text)"
[[ $(alive "$typist") == 1 ]] ||
    fail "the typing ended before the check: it proves nothing"
wait "$typist"
settle
expect_prefs "after typing" "X=$win_x" "Y=$win_y" "What=1234567890123456789012345678901234567890" \
    "Value=119.99"
screenshot
quit_quorril "after typing"
