#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A laptop with a panel along the top of its screen, docked to a second monitor on its left and
# undocked again, several times: the window must open where it was left on the laptop's screen
# (the main one) each time, and the stored position must never drift. Runs on a real X server of
# its own, Xorg with the dummy video driver, whose two outputs xrandr switches on and off as a
# dock does; openbox manages the windows and publishes the work area that the panel's strut
# (_NET_WM_STRUT_PARTIAL) leaves. With one monitor Qt honours that work area, with two it does
# not: positions measured from it moved by the panel's height at each dock.
source "$(dirname "$0")/e2e-lib.sh"

for tool in Xorg xrandr openbox xprop xmessage; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[[ -n $(find /usr/lib -name dummy_drv.so -print -quit) ]] ||
    { echo "Xorg's dummy driver (xserver-xorg-video-dummy) is not installed"; exit 77; }

readonly panel_height=30
# The screen's fixed size leaves room for both 1440 x 900 outputs side by side. The server takes
# none of the machine's input devices.
cat >"$QUORRIL_SANDBOX/xorg.conf" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2880 900
    EndSubSection
EndSection
CONF
# Xorg picks a free display and names it on this pipe.
mkfifo "$QUORRIL_SANDBOX/display"
exec {display_pipe}<>"$QUORRIL_SANDBOX/display"
Xorg -config "$QUORRIL_SANDBOX/xorg.conf" -displayfd "$display_pipe" -noreset -nolisten tcp \
    -novtswitch -sharevts -keeptty \
    -logfile "$QUORRIL_SANDBOX/xorg.log" -auth /dev/null >"$QUORRIL_SANDBOX/xorg.out" 2>&1 &
started_pids+=($!)
if ! read -r -t 10 -u "$display_pipe" number; then
    echo "Xorg cannot run on this machine:"
    grep -hE '\(EE\)|not permitted|denied|Only console users' "$QUORRIL_SANDBOX/xorg.out" \
        "$QUORRIL_SANDBOX/xorg.log" 2>/dev/null | head -n 5
    exit 77
fi
export DISPLAY=":$number"
unset XAUTHORITY

xrandr --newmode 1440x900 106.50 1440 1528 1672 1904 900 903 909 934 -hsync +vsync
for output in DUMMY0 DUMMY1; do
    xrandr --addmode "$output" 1440x900
done
# The laptop's screen is DUMMY1, always the main one; the second monitor is DUMMY0.
undock() { xrandr --output DUMMY1 --mode 1440x900 --pos 0x0 --primary --output DUMMY0 --off; }
dock() {
    xrandr --output DUMMY0 --mode 1440x900 --pos 0x0 \
        --output DUMMY1 --mode 1440x900 --pos 1440x0 --primary
}
main_left=0

# The sandbox points XDG_DATA_DIRS away from the system; the window manager needs its themes. The
# panel has no frame, as panels do not.
cat >"$QUORRIL_SANDBOX/openbox.xml" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application name="panel"><decor>no</decor></application></applications>
</openbox_config>
RC
XDG_DATA_DIRS=/usr/local/share:/usr/share openbox --sm-disable \
    --config-file "$QUORRIL_SANDBOX/openbox.xml" >"$QUORRIL_SANDBOX/openbox.log" 2>&1 &
started_pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 10 wm_running || fail "openbox did not start"

# The panel: a window along the top of the main screen that reserves its height there.
xmessage -geometry "1440x${panel_height}+0+0" -name panel panel >/dev/null 2>&1 &
started_pids+=($!)
panel_window() { panel=$(xdotool search --classname '^panel$' 2>/dev/null | head -n 1) && [[ -n $panel ]]; }
wait_until 10 panel_window || fail "the panel did not appear"
reserve_panel() {
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL \
        "0, 0, $panel_height, 0, 0, 0, 0, 0, $main_left, $((main_left + 1439)), 0, 0"
    xdotool windowmove "$panel" "$main_left" 0
}
work_area_top() { xprop -root _NET_WORKAREA | sed -n 's/.*= [0-9]*, \([0-9]*\),.*/\1/p'; }
panel_reserved() { [[ $(work_area_top) == "$panel_height" ]]; }

# layout <undocked|docked>: switches the outputs and waits until openbox has placed the panel.
layout() {
    if [[ $1 == docked ]]; then
        dock
        main_left=1440
    else
        undock
        main_left=0
    fi
    reserve_panel
    wait_until 10 panel_reserved || fail "$1: openbox does not reserve the panel's height" "$(xprop -root _NET_WORKAREA; xprop -id "$panel" _NET_WM_STRUT_PARTIAL; xrandr --listmonitors; cat "$QUORRIL_SANDBOX/openbox.log")"
}

# One run of Quorril in the current layout: its window opens, then Quit saves its position in
# $stored_x and $stored_y.
run_once() {
    start_quorril
    await_window
    xdotool key ctrl+q
    expect_exit "$quorril_pid" 0 "Ctrl+Q in the $1 layout"
    stored_x=$(sed -n 's/^X=//p' "$prefs")
    stored_y=$(sed -n 's/^Y=//p' "$prefs")
    echo "$1: the window opened at $((win_x - main_left)),$win_y on the main screen; stored X=$stored_x Y=$stored_y"
}

# Left just below the panel on the laptop's screen, 100 px from its left edge.
mkdir -p "$(dirname "$prefs")"
printf 'X=100\nY=%d\nWhat=15\nValue=200\n' "$panel_height" >"$prefs"
layout undocked
run_once undocked
first_x=$stored_x first_y=$stored_y
first_window="$((win_x - main_left)),$win_y"
for cycle in 1 2; do
    for state in docked undocked; do
        layout "$state"
        run_once "$state"
        [[ "$stored_x,$stored_y" == "$first_x,$first_y" ]] ||
            fail "cycle $cycle, $state: the stored position drifted to X=$stored_x Y=$stored_y from X=$first_x Y=$first_y"
        [[ "$((win_x - main_left)),$win_y" == "$first_window" ]] ||
            fail "cycle $cycle, $state: the window opened at $((win_x - main_left)),$win_y on the main screen, first at $first_window"
    done
done
layout docked
start_quorril
await_window
screenshot
echo "no drift over two dock and undock cycles: stored X=$first_x Y=$first_y"
