#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Typing a calculation: Clear empties the window, Return in the percent field moves on to the
# value field, and Return there calculates.
source "$(dirname "$0")/e2e-lib.sh"

start_quorril
await_window

click btnClear
click edPercent
type_text "15"
xdotool key Return
type_text "200"
xdotool key Return

expect_copy stAmount "30.00"
expect_copy stPlus "230.00"
screenshot
