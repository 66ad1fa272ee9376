#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Under a real window manager (openbox): starting the program again while its window is
# minimised, or buried under another window, brings the window to the front and gives it the
# focus, and every launch's startup-notification sequence is ended, by the first start as by
# the ones that hand over, so that no busy cursor is left spinning.
source "$(dirname "$0")/e2e-lib.sh"
for tool in openbox xprop xmessage; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

# The sandbox points XDG_DATA_DIRS away from the system; the window manager needs its themes.
# Without the animation of (de)iconifying, the screenshot shows the window rather than a frame
# of the animation.
cat >"$QUORRIL_SANDBOX/openbox.xml" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><animateIconify>no</animateIconify></theme>
</openbox_config>
RC
XDG_DATA_DIRS=/usr/local/share:/usr/share openbox --sm-disable \
    --config-file "$QUORRIL_SANDBOX/openbox.xml" >>"$QUORRIL_SANDBOX/openbox.log" 2>&1 &
started_pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 10 wm_ready || fail "openbox did not start"

probe_log="$QUORRIL_SANDBOX/startup-messages"
"$QUORRIL_STARTUP_PROBE" messages 60000 >"$probe_log" &
started_pids+=($!)
wait_until 5 grep -q watching "$probe_log" || fail "the startup-notification probe did not start"

# The id a launcher gives a program it starts, stamped with the moment of the person's click.
launch_id() {
    echo "quorril-e2e-$1_TIME$("$QUORRIL_STARTUP_PROBE" time)"
}
active_window() {
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [[ -n $id ]] && echo $((id))
}
is_active() { [[ $(active_window) == "$1" ]]; }
on_top() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ')
    [[ $((${stacking##*,})) == "$1" ]]
}
sequence_ended() { grep -q "^remove: ID=\"\?$1\"\?$" "$probe_log"; }

# start_again <label>: a start from a launcher while the window is out of sight.
start_again() {
    local id status=0
    id=$(launch_id "$1")
    DESKTOP_STARTUP_ID=$id timeout 10 "$quorril" >>"$app_log" 2>&1 || status=$?
    [[ $status == 0 ]] || fail "$1: the start ended with status $status"
    wait_until 5 is_active "$window" || fail "$1: the window was not activated" \
        "active: $(active_window), Quorril: $window"
    wait_until 5 on_top "$window" || fail "$1: the window is not on top"
    wait_until 5 sequence_ended "$id" || fail "$1: the launch sequence was not ended" \
        "$(cat "$probe_log")"
    # Desktops that prevent focus stealing (GNOME and KDE on X11) raise the window only for a
    # request stamped with the click that launched it; openbox raises it anyway.
    local user_time
    user_time=$(xprop -id "$window" _NET_WM_USER_TIME | sed -n 's/.* = //p')
    [[ $user_time == "${id##*_TIME}" ]] ||
        fail "$1: the window's user time is '$user_time', not the launch's ${id##*_TIME}"
}

first=$(launch_id first)
DESKTOP_STARTUP_ID=$first start_quorril
await_window
wait_until 5 sequence_ended "$first" || fail "the first start's launch sequence was not ended"

xdotool windowminimize --sync "$window"
not_active() { ! is_active "$window"; }
wait_until 5 not_active || fail "the window stayed active when minimised"
start_again "minimised"

xmessage -geometry "+$win_x+$win_y" "A window on top of Quorril" &
started_pids+=($!)
other=""
find_other() { other=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1); [[ -n $other ]]; }
wait_until 10 find_other || fail "the other window did not appear"
xdotool windowactivate --sync "$other"
wait_until 5 is_active "$other" || fail "the other window did not take the focus"
start_again "buried"
screenshot
