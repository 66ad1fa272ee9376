#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Ctrl+L with no calculator installed shows the message window; OK dismisses it and the calculator
# window works again.
source "$(dirname "$0")/e2e-lib.sh"

start_quorril
await_window
main_window=$window

xdotool key ctrl+l
await_window_besides "$main_window"
message_window=$window
screenshot

# The OK button of the message window, which has no menu bar.
menu_height=0
click_at 327 116
wait_until 10 window_gone "$message_window" || fail "OK did not close the message window"

window=$main_window
read_geometry
window_gone "$main_window" && fail "the calculator window went away with the message"
expect_copy stAmount "21.00"
