#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Four starts in the same instant leave one running copy with one window; the other three hand
# over to it and leave with status 0. Repeated, so that a lucky order cannot pass for a lock.
source "$(dirname "$0")/e2e-lib.sh"

for round in 1 2 3; do
    pids=()
    for _ in 1 2 3 4; do
        "$quorril" >>"$app_log" 2>&1 &
        pids+=($!)
        started_pids+=($!)
    done
    one_left() { [[ $(alive "${pids[@]}") == 1 ]]; }
    wait_until 15 one_left || fail "round $round: $(alive "${pids[@]}") copies still run"
    survivor=""
    for pid in "${pids[@]}"; do
        if has_exited "$pid"; then
            status=$(exit_status "$pid")
            [[ $status == 0 ]] || fail "round $round: a start that handed over ended with $status"
        else
            survivor=$pid
        fi
    done
    one_window() { [[ $(visible_windows | wc -l) == 1 ]]; }
    wait_until 10 one_window || fail "round $round: $(visible_windows | wc -l) windows are shown"
    ((round == 1)) && screenshot
    kill -TERM "$survivor"
    expect_exit "$survivor" 0 "round $round: SIGTERM to the running copy"
    no_window() { [[ -z $(visible_windows) ]]; }
    wait_until 10 no_window || fail "round $round: a window stayed after the copy ended"
done
