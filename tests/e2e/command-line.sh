#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# --help and --version answer at once, with or without a running copy, and never bring a window
# up instead; an option Quorril does not know is a one-line error with exit status 2. Qt's own
# options still reach the toolkit.
source "$(dirname "$0")/e2e-lib.sh"

out="$QUORRIL_SANDBOX/out" err="$QUORRIL_SANDBOX/err"
# ask <expected status> <arguments...>: runs a start with these arguments.
ask() {
    local expected=$1 status=0
    shift
    timeout 10 "$quorril" "$@" >"$out" 2>"$err" || status=$?
    [[ $status == "$expected" ]] ||
        fail "quorril $*: exit status $status, expected $expected" "$(cat "$out" "$err")"
}
expect_answers() {
    ask 0 --version
    grep -qxE 'Quorril [0-9]+\.[0-9]+\.[0-9]+' "$out" || fail "--version printed '$(cat "$out")'"
    ask 0 -v
    grep -qxE 'Quorril [0-9]+\.[0-9]+\.[0-9]+' "$out" || fail "-v printed '$(cat "$out")'"
    for option in --help -h; do
        ask 0 "$option"
        if ! grep -q '^Usage: quorril' "$out" || ! grep -q -- '--version' "$out"; then
            fail "$option printed" "$(cat "$out")"
        fi
    done
    for wrong in --no-such-option "-x" stray-argument; do
        ask 2 "$wrong"
        [[ ! -s $out && $(wc -l <"$err") == 1 ]] ||
            fail "quorril $wrong: expected one line of error" "$(cat "$out" "$err")"
    done
}

# With no copy running: the answers, and no window, no settings file.
expect_answers
[[ -z $(visible_windows) ]] || fail "a question brought a window up"
[[ ! -e $prefs ]] || fail "a question wrote the settings file"

# With a copy running: still the answers, and the running copy's window stays closed.
start_quorril
await_window
"$QUORRIL_SEND_CLOSE" "$window"
wait_until 10 window_gone "$window" || fail "the window did not close"
expect_answers
[[ -z $(visible_windows) ]] || fail "a question brought the running copy's window back"
has_exited "$quorril_pid" && fail "the running copy ended"

# Qt's options are the toolkit's: a start with one is an ordinary start (here handed over).
ask 0 -platform xcb
await_window
screenshot
echo "answered --help, --version and wrong options with and without a running copy"
