#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# On a real Wayland compositor (sway, headless): Quorril runs as a native Wayland client, takes
# typed input and calculates, saves its inputs when its window closes (but never a position, which Wayland does
# not let a program know), brings a new window on a second start, and with a launcher's
# activation token a start makes the compositor focus Quorril's window over another one.
# sway refuses to run as root, so under root the compositor and the program run as nobody.
source "$(dirname "$0")/e2e-lib.sh"
for tool in sway swaymsg wtype wl-paste weston-flower python3 setpriv; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ]] ||
    [[ -n $(find / -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null) ]] ||
    { echo "Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

# Everything the session touches lives in a folder its user may enter.
session=$(mktemp -d "${TMPDIR:-/tmp}/quorril-wayland.XXXXXX")
chmod 755 "$session"
mkdir -p "$session/run" "$session/home" "$session/bin"
cp "$quorril" "$QUORRIL_ACTIVATION_TOKEN" "$session/bin/"
cat >"$session/sway.conf" <<'CONF'
# Focus a window whose activation the launcher's token vouches for (sway's default only marks
# it urgent).
focus_on_window_activation focus
output HEADLESS-1 resolution 1280x800
CONF
as_user=()
if [[ $(id -u) == 0 ]]; then
    chown -R nobody:nogroup "$session"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 700 "$session/run"
trap 'status=$?; kill "${session_pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$session"; exit $status' EXIT
session_pids=()

export XDG_RUNTIME_DIR="$session/run" HOME="$session/home" XDG_CONFIG_HOME="$session/home/config"
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
unset DISPLAY
prefs="$XDG_CONFIG_HOME/Larkspan/quorril.prefs"
"${as_user[@]}" sway -c "$session/sway.conf" >"$session/sway.log" 2>&1 &
session_pids+=($!)
compositor_ready() { [[ -S $session/run/wayland-1 ]] && compgen -G "$session/run/sway-ipc.*.sock" >/dev/null; }
wait_until 10 compositor_ready || fail "sway did not start" "$(cat "$session/sway.log")"
export WAYLAND_DISPLAY=wayland-1 SWAYSOCK
SWAYSOCK=$(compgen -G "$session/run/sway-ipc.*.sock")

tree() { "${as_user[@]}" swaymsg -t get_tree -r; }
# view <app id> <field>: a field of that app's view in the compositor's tree ("" when absent).
view() {
    tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("app_id") == sys.argv[1]:
        value = node[sys.argv[2]]
        print(" ".join(str(value[k]) for k in ("x", "y", "width", "height")) if isinstance(value, dict) else value)
        break' "$1" "$2"
}
app_id=com.larkspan.Quorril
shown() { [[ -n $(view "$app_id" id) ]]; }
focused() { [[ $(view "$1" focused) == True ]]; }

start_on_wayland() {
    "${as_user[@]}" env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$session/bin/quorril" \
        >>"$session/quorril.log" 2>&1
}
start_on_wayland &
quorril_pid=$!
session_pids+=("$quorril_pid")
wait_until 10 shown || fail "no Quorril window on the compositor" "$(tail -n 20 "$session/quorril.log")"
grep -q 'xdg_toplevel@[0-9]*.set_app_id("com.larkspan.Quorril")' "$session/quorril.log" ||
    fail "Quorril is not a native Wayland client"

# Typed on a virtual keyboard, as the compositor's seat delivers it: 15 % of 200, in one run of
# keys (each run makes a keyboard of its own). The first key lets the keymap settle.
# Ctrl+2 then copies the value increased by the amount.
"${as_user[@]}" wtype -k Escape -s 100 -M ctrl a -m ctrl 15 -k Tab -M ctrl a -m ctrl 200 \
    -k Return -s 200 -M ctrl 2 -m ctrl
# The inputs are stored a moment after the last change, the window still open.
expect_prefs "typed on Wayland" "X=-1" "Y=-1" "What=15" "Value=200"
# The window calculated, and the copy reached the compositor's clipboard.
pasted() { [[ $("${as_user[@]}" wl-paste --no-newline 2>/dev/null) == "230.00" ]]; }
wait_until 5 pasted || fail "Ctrl+2 copied '$("${as_user[@]}" wl-paste --no-newline 2>&1)'"
if command -v grim >/dev/null; then
    "${as_user[@]}" grim "$session/shot.png" && cp "$session/shot.png" "$out_dir/e2e-$scenario.png"
fi

# Closing saves the inputs; the position stays as the first run stored it, since a Wayland
# program can neither learn nor choose where its window is.
"${as_user[@]}" swaymsg "[app_id=$app_id] kill" >/dev/null
closed() { ! shown; }
wait_until 10 closed || fail "the window did not close"
expect_prefs "window closed on Wayland" "X=-1" "Y=-1" "What=15" "Value=200"
has_exited "$quorril_pid" && fail "closing the window ended the program"

status=0
timeout 10 "${as_user[@]}" env QT_QPA_PLATFORM=wayland "$session/bin/quorril" || status=$?
[[ $status == 0 ]] || fail "the second start ended with status $status"
wait_until 10 shown || fail "the second start brought no window back"

# Another program takes the focus; a start with a launcher's token gives it back to Quorril.
"${as_user[@]}" weston-flower >/dev/null 2>&1 &
session_pids+=($!)
flower_focused() { [[ $(tree | grep -c '"focused": true') -ge 1 ]] && ! focused "$app_id"; }
wait_until 10 flower_focused || fail "the other window did not take the focus"
token=$("${as_user[@]}" "$session/bin/activation_token" "$app_id") || fail "no activation token"
status=0
timeout 10 "${as_user[@]}" env QT_QPA_PLATFORM=wayland XDG_ACTIVATION_TOKEN="$token" \
    "$session/bin/quorril" || status=$?
[[ $status == 0 ]] || fail "the start with a token ended with status $status"
grep -q "xdg_activation_v1@[0-9]*.activate(\"$token\"" "$session/quorril.log" ||
    fail "the token did not reach the activation request"
wait_until 5 focused "$app_id" || fail "the compositor did not focus Quorril's window"
echo "token $token reached xdg_activation_v1.activate; sway focused $app_id"
