# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the tests on real desktops (GNOME Shell, KWin) share, sourced after e2e-lib.sh: a session
# folder of their own and the end of everything the session started.

# make_session <name>: makes $session, a folder for the desktop's session with run/, home/ and a
# copy of the program in bin/, owned by the user the desktop runs as: nobody when the test runs
# as root ($as_user runs a command as that user). A copy of the X authority file goes with it.
make_session() {
    session=$(mktemp -d "${TMPDIR:-/tmp}/quorril-$1.XXXXXX")
    chmod 755 "$session"
    mkdir -p "$session/run" "$session/home" "$session/bin"
    cp "$quorril" "$session/bin/quorril"
    as_user=()
    if [[ $(id -u) == 0 ]]; then
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    if [[ -n ${XAUTHORITY:-} ]]; then
        cp "$XAUTHORITY" "$session/xauthority"
        export XAUTHORITY="$session/xauthority"
    fi
    session_pids=()
}

# hand_session_over: gives the session folder to the desktop's user, once it holds all it needs.
hand_session_over() {
    [[ $(id -u) == 0 ]] && chown -R nobody:nogroup "$session"
    chmod 700 "$session/run"
}

# start_desktop <name> <command...>: runs the desktop as the session's user on a session bus of
# its own, its output in $session/<name>.log; the bus's address is exported, and the desktop's
# process joins $session_pids. Programs the desktop starts inherit its environment, as in a real
# session.
start_desktop() {
    local name=$1
    shift
    "${as_user[@]}" dbus-run-session -- \
        sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0/bus"; echo $$ >"$0/desktop.pid"; exec "$@"' \
        "$session" "$@" >"$session/$name.log" 2>&1 &
    session_pids+=($!)
    wait_until 10 test -s "$session/desktop.pid" || fail "the session bus did not start"
    session_pids=("$(cat "$session/desktop.pid")" "${session_pids[@]}")
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(cat "$session/bus")
}

# end_session: ends the processes of $session_pids, then whatever the session started on its own
# (Quorril, Xwayland, helpers), which all name the session's folder.
end_session() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    sleep 0.5
    for pid in $(pgrep -f -- "$session/" || true); do
        kill "$pid" 2>/dev/null || true
    done
}
