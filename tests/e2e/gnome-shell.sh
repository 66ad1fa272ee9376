#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# On GNOME Shell, Debian's default desktop, in the session type given as the second argument:
#   wayland  a headless Wayland session on a virtual monitor (Qt's Wayland platform);
#   x11      an X11 session on this test's virtual display.
# Quorril is started as the dash starts it, from its desktop entry through the Shell, and the
# Shell must end the launch's busy feedback at once, track the window as Quorril's entry, and a
# start right after closing the window must bring it back. The Shell runs as nobody on a session
# bus of its own; the login service it asks on the system bus is python3-dbusmock's stand-in.
# The Shell's script interface (--unsafe-mode) lets the test ask the Shell what it shows.
source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/desktop-session-lib.sh"
session_type=${2:?usage: $0 <quorril> wayland|x11}
entry_source="$(dirname "$0")/../../data/com.larkspan.Quorril.desktop"

for tool in gnome-shell dbus-daemon dbus-run-session gdbus python3 setpriv; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
# python3-dbusmock is Debian's: its own interpreter finds it, whatever else PATH offers.
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || { echo "python3-dbusmock is not installed"; exit 77; }
if [[ $session_type == wayland ]]; then
    [[ -n $(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit) ]] ||
        { echo "Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
fi

[[ $session_type == x11 ]] || unset XAUTHORITY
make_session gnome
mkdir -p "$session/home/.local/share/applications"
sed "s|^Exec=quorril\$|Exec=$session/bin/quorril|" "$entry_source" \
    >"$session/home/.local/share/applications/com.larkspan.Quorril.desktop"
hand_session_over
stop_session() {
    local status=$?
    end_session
    if ((status != 0 && status != 77)); then
        echo "--- gnome-shell's output:"
        tail -n 40 "$session/shell.log" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$session"
    exit "$status"
}
trap stop_session EXIT

export HOME="$session/home" XDG_RUNTIME_DIR="$session/run" XDG_CONFIG_HOME="$session/home/.config"
export XDG_DATA_HOME="$session/home/.local/share" XDG_DATA_DIRS=/usr/local/share:/usr/share
export XDG_CACHE_HOME="$session/home/.cache" GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN

# The system bus, private to this test, and the login service on it.
"${as_user[@]}" dbus-daemon --config-file=/usr/share/dbus-1/session.conf --nofork \
    --address="unix:path=$session/system_bus" >"$session/system-bus.log" 2>&1 &
session_pids+=($!)
wait_until 10 test -S "$session/system_bus" || fail "the system bus did not start"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$session/system_bus"
"${as_user[@]}" /usr/bin/python3 -m dbusmock --system --template logind >"$session/logind.log" 2>&1 &
session_pids+=($!)
logind_up() {
    "${as_user[@]}" gdbus introspect --system -d org.freedesktop.login1 \
        -o /org/freedesktop/login1 >/dev/null 2>&1
}
wait_until 10 logind_up || fail "the login service did not start" "$(cat "$session/logind.log")"

# The Shell on a session bus of its own; the bus's address is left where the test finds it.
# Programs the Shell starts inherit its environment, as in a real session.
if [[ $session_type == wayland ]]; then
    unset DISPLAY
    shell_command=(gnome-shell --headless --wayland --virtual-monitor 1440x900 --unsafe-mode)
    shell_environment=(QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland)
else
    shell_command=(gnome-shell --x11 --replace --unsafe-mode)
    shell_environment=(QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11)
fi
start_desktop shell env "${shell_environment[@]}" XDG_CURRENT_DESKTOP=GNOME "${shell_command[@]}"

# shell_eval <script>: what the Shell's script returns (its last expression, as text).
shell_eval() {
    local reply
    reply=$("${as_user[@]}" gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell \
        -m org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
    [[ $reply == "(true, '"* ]] || return 1
    reply=${reply#"(true, '"}
    reply=${reply%"')"}
    reply=${reply#\"}
    echo "${reply%\"}"
}
shell_up() { [[ $(shell_eval 'Main.layoutManager._startingUp') == false ]]; }
if ! wait_until 30 shell_up; then
    if grep -qE 'Failed to open display|Could not (initialize|open)|Operation not permitted' \
        "$session/shell.log"; then
        echo "GNOME Shell cannot start a $session_type session on this machine:"
        tail -n 5 "$session/shell.log"
        exit 77
    fi
    fail "GNOME Shell did not start"
fi

app="Shell.AppSystem.get_default().lookup_app('com.larkspan.Quorril.desktop')"
entry_found() { [[ $(shell_eval "$app?.get_name()") == Quorril ]]; }
wait_until 10 entry_found || fail "the Shell did not find Quorril's entry"
# A session starts in the overview; the desktop shows the windows themselves. The session's
# greeting banners would cover the window's title bar.
shell_eval 'Main.overview.hide(); Main.messageTray.bannerBlocked = true; true' >/dev/null
overview_hidden() { [[ $(shell_eval 'Main.overview.visible || Main.overview.animationInProgress') == false ]]; }
wait_until 10 overview_hidden || fail "the overview did not close"
# What the Shell shows: the launches still in progress (the spinner beside the name in the top
# bar), and the windows it files under Quorril's entry, with their position on the screen.
pending_launches() { shell_eval 'Shell.WindowTracker.get_default().get_startup_sequences().length'; }
quorril_windows() {
    shell_eval "global.get_window_actors().map(a => a.meta_window).filter(w =>
        Shell.WindowTracker.get_default().get_window_app(w)?.get_id() === 'com.larkspan.Quorril.desktop'
        && !w.minimized).length"
}
windows_of_app() { shell_eval "$app.get_windows().length"; }
launch() { shell_eval "$app.activate(); true" >/dev/null || fail "the Shell did not take the launch"; }
# The Shell files the window under the entry (X11: by _GTK_APPLICATION_ID or the entry's
# StartupWMClass; Wayland: by the application id).
tracked() { [[ $(quorril_windows) == 1 && $(windows_of_app) == 1 ]]; }
launch_done() { [[ $(pending_launches) == 0 ]]; }
focused() {
    [[ $(shell_eval "global.display.focus_window ? Shell.WindowTracker.get_default().get_window_app(global.display.focus_window)?.get_id() : ''") == com.larkspan.Quorril.desktop ]]
}

# The first start, from the dash.
launch
wait_until 15 tracked ||
    fail "the Shell does not track a window as Quorril's" \
        "windows: $(shell_eval 'global.get_window_actors().map(a => a.meta_window.get_wm_class() + "/" + (Shell.WindowTracker.get_default().get_window_app(a.meta_window)?.get_id())).join(" ")')"
shown_at=$(now_ms)
wait_until 1 launch_done ||
    fail "the launch still shows as in progress a second after the window appeared ($(pending_launches) pending)"
echo "$session_type: launch completed $(($(now_ms) - shown_at)) ms after the window appeared"
# On X11 the window names its entry itself, as GTK programs do; the Shell reads that before the
# entry's StartupWMClass, and other docks and KWin read only the window.
if [[ $session_type == x11 ]]; then
    named=$(shell_eval "$app.get_windows()[0].get_gtk_application_id()")
    [[ $named == com.larkspan.Quorril ]] ||
        fail "the window's _GTK_APPLICATION_ID, as the Shell reads it, is '$named'"
fi
# A headless session has no keyboard, so nothing ever takes the focus there.
[[ $session_type == wayland ]] || wait_until 5 focused || fail "Quorril's window did not get the focus"
window_drawn() {
    [[ $(shell_eval "$app.get_windows().map(w => w.get_compositor_private()?.is_mapped() && w.get_frame_rect().width > 300 ? 'drawn' : 'not yet').join(' ')") == drawn ]]
}
wait_until 5 window_drawn || fail "the Shell shows no drawn window for Quorril"
if [[ $session_type == x11 ]]; then
    import -window root "$out_dir/e2e-$scenario-$session_type.png"
else
    "${as_user[@]}" gdbus call --session -d org.gnome.Shell.Screenshot -o /org/gnome/Shell/Screenshot \
        -m org.gnome.Shell.Screenshot.Screenshot false false "$session/shot.png" >/dev/null &&
        cp "$session/shot.png" "$out_dir/e2e-$scenario-$session_type.png"
    echo "screenshot: $out_dir/e2e-$scenario-$session_type.png"
fi

# Qt's own frame (mutter draws none for Wayland clients) shows a maximise button even on this
# fixed-size window. A press on it, through a pointer of the Shell's own, must leave the window
# where and as it is.
if [[ $session_type == wayland ]]; then
    geometry="$app.get_windows()[0].get_frame_rect()"
    before=$(shell_eval "[$geometry.x, $geometry.y, $geometry.width, $geometry.height].join(' ')")
    shell_eval "const Clutter = imports.gi.Clutter; const r = $geometry;
        global._quorrilPointer = Clutter.get_default_backend().get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        global._quorrilPointer.notify_absolute_motion(GLib.get_monotonic_time(),
            r.x + r.width - 40, r.y + 15); true" >/dev/null || fail "the Shell made no pointer"
    over_button() {
        [[ $(shell_eval "const [x, y] = global.get_pointer(); const r = $geometry;
            x === r.x + r.width - 40 && y === r.y + 15") == true ]]
    }
    wait_until 5 over_button || fail "the pointer did not reach the maximise button"
    shell_eval "const Clutter = imports.gi.Clutter; const t = GLib.get_monotonic_time();
        global._quorrilPointer.notify_button(t, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        global._quorrilPointer.notify_button(t, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
        true" >/dev/null
    unchanged() {
        [[ $(shell_eval "$app.get_windows()[0].get_maximized() + ' ' + [$geometry.x, $geometry.y, $geometry.width, $geometry.height].join(' ')") == "0 $before" ]]
    }
    # The press reaches the window a moment after it is sent; a maximised window shows at once.
    maximised() { [[ $(shell_eval "$app.get_windows()[0].get_maximized()") != 0 ]]; }
    wait_until 1 maximised || true
    wait_until 5 unchanged ||
        fail "the maximise button of Qt's frame changed the window: $(shell_eval "$app.get_windows()[0].get_maximized() + ' at ' + [$geometry.x, $geometry.y].join(',')"), was 0 at $before"
    echo "$session_type: the maximise button of Qt's frame left the window at $before"
fi

# Closed at once and started again: the window comes back.
shell_eval "$app.get_windows()[0].delete(global.get_current_time()); true" >/dev/null
closed() { [[ $(windows_of_app) == 0 ]]; }
wait_until 5 closed || fail "the window did not close"
launch
wait_until 5 tracked || fail "a start right after closing the window did not bring it back"
wait_until 1 launch_done || fail "the second launch still shows as in progress"
[[ $session_type == wayland ]] || wait_until 5 focused ||
    fail "the window brought back did not get the focus"
echo "$session_type: the window came back on a start right after closing it"
