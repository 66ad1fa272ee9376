#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# First run: with no preferences file the program stores the defaults, opens centred on the screen
# with the worked example calculated, and a click on a result copies its number.
source "$(dirname "$0")/e2e-lib.sh"

[[ ! -e $prefs ]] || fail "the sandbox already holds a preferences file"
start_quorril
await_window

# Written at start-up, before the window reads them; the window's own save comes only at close.
expect_prefs "first run" "X=-1" "Y=-1" "What=17.5" "Value=119.99"

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
expect_position $(((screen_w - win_w) / 2)) $(((screen_h - win_h) / 2)) "first run"

expect_copy stAmount "21.00"
expect_copy stMinus "98.99"
screenshot
