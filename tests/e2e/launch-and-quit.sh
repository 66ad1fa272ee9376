#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Ctrl+L starts the desktop's calculator, found through its desktop entry, even with both fields
# empty; Ctrl+Q then quits with exit status 0 after saving the window's state.
source "$(dirname "$0")/e2e-lib.sh"

marker="$QUORRIL_SANDBOX/calculator-started"
calculator="$QUORRIL_SANDBOX/e2e-calculator"
printf '#!/bin/sh\necho started >>"%s"\n' "$marker" >"$calculator"
chmod +x "$calculator"
mkdir -p "$XDG_DATA_HOME/applications"
cat >"$XDG_DATA_HOME/applications/e2e-calculator.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Test Calculator
Exec=$calculator
Categories=Utility;Calculator;
ENTRY

start_quorril
await_window

click btnClear
xdotool key ctrl+l
wait_until 10 test -s "$marker" || fail "Ctrl+L did not start the calculator"
screenshot

xdotool key ctrl+q
expect_exit "$quorril_pid" 0 "Ctrl+Q"
expect_prefs "after Ctrl+Q" "X=$win_x" "Y=$win_y" "What=" "Value="
