#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# On KWin, KDE Plasma's window manager, in the session type given as the second argument:
#   wayland  kwin_wayland, nested in this test's virtual display so that a screenshot shows it;
#            Quorril runs as a native Wayland client, then through Xwayland (as it does where
#            qt6-wayland is missing);
#   x11      kwin_x11 managing this test's virtual display.
# KWin must file each window under Quorril's desktop entry, give it the focus, offer no
# maximising for the fixed-size window, and a start after closing must bring the window back. On
# Wayland the launcher's id in DESKTOP_STARTUP_ID (what GLib 2.74 hands a program) must reach the
# compositor as the first window's activation token. The test asks KWin what it shows through a
# KWin script, whose print() lands in KWin's log.
source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/desktop-session-lib.sh"
session_type=${2:?usage: $0 <quorril> wayland|x11}

for tool in dbus-run-session dbus-send setpriv "kwin_$session_type"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
if [[ $session_type == wayland ]]; then
    command -v Xwayland >/dev/null || { echo "Xwayland is not installed"; exit 77; }
    [[ -n $(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit) ]] ||
        { echo "Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
fi

make_session kwin
[[ $session_type == wayland ]] && cp "$QUORRIL_ACTIVATION_TOKEN" "$session/bin/"
hand_session_over
stop_session() {
    local status=$?
    end_session
    if ((status != 0 && status != 77)); then
        import -window root "$out_dir/e2e-$scenario-$session_type-failed.png" 2>/dev/null || true
        echo "--- KWin's output:"
        grep -av '^js: QPROBE' "$session/kwin.log" 2>/dev/null | tail -n 30 || true
        echo "--- quorril's output:"
        grep -av '^\[' "$session/quorril.log" 2>/dev/null | tail -n 30 || true
    fi
    wait 2>/dev/null || true
    rm -rf "$session"
    exit "$status"
}
trap stop_session EXIT

export HOME="$session/home" XDG_RUNTIME_DIR="$session/run" XDG_CONFIG_HOME="$session/home/.config"
export XDG_CACHE_HOME="$session/home/.cache"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN

# KWin on a session bus of its own; the bus's address is left where the test finds it.
# kwin_wayland carries a file capability, which a sandbox may refuse to grant: a copy without it
# runs the same (it only raises its own resource limits with it). Its name must stay kwin_wayland.
if [[ $session_type == wayland ]]; then
    mkdir -p "$session/kwin"
    cp "$(command -v kwin_wayland)" "$session/kwin/kwin_wayland"
    chown -R --reference="$session/bin" "$session/kwin"
    kwin_command=("$session/kwin/kwin_wayland" --x11-display "$DISPLAY" --no-lockscreen
        --xwayland --socket wayland-quorril --width 1280 --height 800)
else
    kwin_command=(kwin_x11 --replace)
fi
start_desktop kwin env QT_LOGGING_RULES="js.debug=true" "${kwin_command[@]}"

kwin_call() {
    "${as_user[@]}" dbus-send --session --print-reply --dest=org.kde.KWin "$@"
}
kwin_up() {
    kwin_call /Scripting org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null | grep -q loadScript
}
if ! wait_until 30 kwin_up; then
    if grep -qE 'Operation not permitted|Could not load the Qt platform plugin|cannot open display' \
        "$session/kwin.log"; then
        echo "KWin cannot start a $session_type session on this machine:"
        tail -n 5 "$session/kwin.log"
        exit 77
    fi
    fail "KWin did not start"
fi
if [[ $session_type == wayland ]]; then
    wait_until 10 test -S "$session/run/wayland-quorril" || fail "KWin opened no Wayland socket"
fi

# kwin_query <expression>: the value of a script expression in KWin, as text.
# Often called in a subshell ($(...)), so each query is named by the clock, not by a counter.
kwin_query() {
    local query
    query=$(date +%s%N)
    local name="quorril_query_$query" script="$session/query-$query.js" marker="QPROBE$query:"
    printf 'print("%s" + String(%s));\n' "$marker" "$1" >"$script"
    chmod 644 "$script"
    kwin_call /Scripting org.kde.kwin.Scripting.loadScript "string:$script" "string:$name" >/dev/null
    kwin_call /Scripting org.kde.kwin.Scripting.start >/dev/null
    wait_until 5 grep -aq "^js: $marker" "$session/kwin.log" || return 1
    kwin_call /Scripting org.kde.kwin.Scripting.unloadScript "string:$name" >/dev/null || true
    grep -a "^js: $marker" "$session/kwin.log" | head -n 1 | sed "s/^js: $marker//"
}
# Quorril's windows, as KWin describes them: "desktop entry|active|maximizable" each.
quorril_windows='workspace.clientList().filter(c => c.caption === "Quorril")'
describe() {
    kwin_query "$quorril_windows.map(c => c.desktopFileName + \"|\" + c.active + \"|\" + c.maximizable).join(\" \")"
}
expect_window() {
    local description=""
    tracked_and_active() {
        description=$(describe)
        [[ $description == "com.larkspan.Quorril|true|false" ]]
    }
    wait_until 10 tracked_and_active ||
        fail "$1: KWin shows Quorril's windows as '$description', expected one, filed under com.larkspan.Quorril, active, not maximizable"
}
close_window() {
    kwin_query "$quorril_windows.forEach(c => c.closeWindow())" >/dev/null
    gone() { [[ -z $(describe) ]]; }
    wait_until 10 gone || fail "the window did not close"
}

# start <platform> [more environment]: starts Quorril as a launcher would.
start() {
    local platform=$1
    shift
    "${as_user[@]}" env QT_QPA_PLATFORM="$platform" "$@" "$session/bin/quorril" \
        >>"$session/quorril.log" 2>&1 &
    quorril_pid=$!
    session_pids+=("$quorril_pid")
}
# shot <name>: a screenshot, once the window shows in it (KWin composites a moment after mapping).
shot() {
    local file="$out_dir/e2e-$scenario-$1.png"
    drawn() {
        import -window root "$file" &&
            [[ $(convert "$file" -format '%[fx:mean>0.05]' info:) == 1 ]]
    }
    wait_until 5 drawn || fail "the screen shows no window"
    echo "screenshot: $file"
}

if [[ $session_type == wayland ]]; then
    export WAYLAND_DISPLAY=wayland-quorril
    token=$("${as_user[@]}" "$session/bin/activation_token" com.larkspan.Quorril) ||
        fail "no activation token"
    start wayland DESKTOP_STARTUP_ID="$token" WAYLAND_DEBUG=1
    serving_pid=$quorril_pid
    expect_window "native Wayland window"
    grep -q "xdg_activation_v1@[0-9]*.activate(\"$token\"" "$session/quorril.log" ||
        fail "the launcher's DESKTOP_STARTUP_ID did not reach the first window's activation"
    shot wayland
    close_window
    start wayland
    expect_window "native Wayland window after a start with the window closed"
    # The same program through Xwayland: only the window's own properties name its entry there.
    kill -TERM "$serving_pid"
    wait_until 10 has_exited "$serving_pid" || fail "Quorril did not quit"
    # KWin starts Xwayland on the first free display and names it on Xwayland's command line.
    xwayland_display() {
        local pid
        pid=$(pgrep -P "${session_pids[0]}" -x Xwayland) || return 1
        xwayland=$(tr '\0' '\n' <"/proc/$pid/cmdline" | grep -m 1 -x ':[0-9]*')
    }
    wait_until 10 xwayland_display || fail "KWin started no Xwayland"
    start xcb DISPLAY="$xwayland"
    expect_window "Xwayland window"
    shot xwayland
    echo "Xwayland on $xwayland"
    echo "wayland: activation token reached KWin; native and Xwayland windows filed under com.larkspan.Quorril"
else
    start xcb
    expect_window "X11 window"
    shot x11
    close_window
    start xcb
    expect_window "X11 window after a start with the window closed"
    echo "x11: window filed under com.larkspan.Quorril, active, not maximizable, brought back"
fi
