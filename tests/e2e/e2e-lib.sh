# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared steps of the end-to-end scenarios. A scenario script sources this file, passing on the
# path of the quorril binary as its first argument; CTest runs it inside isolated.sh (fresh HOME
# and XDG folders) on a virtual display of its own (xvfb-run). That display runs no window
# manager: a window's frame is the window itself, it stands exactly where the program puts it,
# and the keyboard focus is handed to it with xdotool.
#
# Every wait polls with a time limit; nothing sleeps for a fixed while in the hope that the
# program has caught up.

set -euo pipefail

quorril=${1:?usage: $0 <path to quorril>}
scenario=$(basename "$0" .sh)
out_dir=${QUORRIL_E2E_OUT:-$PWD}

if [[ -z ${QUORRIL_SANDBOX:-} || -z ${DISPLAY:-} ]]; then
    echo "run through isolated.sh and xvfb-run, never against a real desktop or real settings" >&2
    exit 2
fi
for tool in xdotool xclip import; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

prefs="$XDG_CONFIG_HOME/Larkspan/quorril.prefs"
app_log="$QUORRIL_SANDBOX/quorril.log"
: >"$app_log"
rm -f "$out_dir/e2e-$scenario-failed.png"

# The window's content area is 149 high; the menu bar takes the rest of the window's height.
readonly content_height=149
# Centres of the controls, in content-area coordinates.
declare -A control_centre=(
    [edPercent]="96 24" [btnClear]="49 118" [stAmount]="293 54" [stPlus]="293 86" [stMinus]="293 118"
)

started_pids=()
window=""
win_x=0 win_y=0 win_w=0 win_h=0 menu_height=0

# fail <message> [more lines...]
fail() {
    {
        printf 'FAIL: %s\n' "$1"
        shift
        (($# == 0)) || printf '%s\n' "$@"
    } >&2
    exit 1
}

# wait_until <seconds> <command...>: true as soon as the command succeeds, false once time is up.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# A child that has ended stays a zombie until it is waited for; that counts as ended.
has_exited() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [[ ${stat%% *} == Z ]]
}

# alive <pids...>: prints how many of these processes still run.
alive() {
    local count=0 pid
    for pid in "$@"; do
        has_exited "$pid" || count=$((count + 1))
    done
    echo "$count"
}

# exit_status <pid>: the exit status of an ended child of this shell.
exit_status() {
    local status=0
    wait "$1" || status=$?
    echo "$status"
}

# now_ms: a clock in milliseconds, for time budgets.
now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# cpu_ticks: the CPU time the program has used so far, in clock ticks (utime + stime).
cpu_ticks() {
    local stat fields
    stat=$(cat "/proc/$quorril_pid/stat")
    stat=${stat##*) }
    read -ra fields <<<"$stat"
    echo $((fields[11] + fields[12]))
}

# hold_idle_clients <count> <seconds>: in the background, connects that many clients to the
# reopen socket that never send a line, and holds them; $idle_clients is the holder's pid.
hold_idle_clients() {
    python3 - "$XDG_RUNTIME_DIR/quorril.socket" "$1" "$2" <<'PY' &
import socket, sys, time
held = []
for _ in range(int(sys.argv[2])):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.connect(sys.argv[1])
    except OSError:
        pass
    held.append(s)
time.sleep(float(sys.argv[3]))
PY
    idle_clients=$!
    started_pids+=("$idle_clients")
}

start_quorril() {
    "$quorril" >>"$app_log" 2>&1 &
    quorril_pid=$!
    started_pids+=("$quorril_pid")
}

# expect_exit <pid> <status> <what>: the process ends within ten seconds with that exit status.
expect_exit() {
    wait_until 10 has_exited "$1" || fail "$3: the program is still running"
    local status=0
    wait "$1" || status=$?
    [[ $status == "$2" ]] || fail "$3: exit status $status, expected $2"
}

visible_windows() {
    xdotool search --onlyvisible --name '^Quorril$' 2>/dev/null || true
}

# Sets $found to the one visible Quorril window that is not among the ids listed in $1.
one_new_window() {
    local id others=()
    for id in $(visible_windows); do
        [[ " $1 " == *" $id "* ]] || others+=("$id")
    done
    ((${#others[@]} == 1)) && found=${others[0]}
}

window_gone() {
    [[ " $(visible_windows | tr '\n' ' ') " != *" $1 "* ]]
}

# The window's geometry, for the scenarios as well as for the clicks.
# shellcheck disable=SC2034
read_geometry() {
    local key value
    while IFS='=' read -r key value; do
        case $key in
        X) win_x=$value ;;
        Y) win_y=$value ;;
        WIDTH) win_w=$value ;;
        HEIGHT) win_h=$value ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$window")
    menu_height=$((win_h - content_height))
}

# await_window_besides <ids>: waits for a Quorril window other than those listed to be mapped,
# makes it $window and gives it the keyboard focus.
await_window_besides() {
    found=""
    wait_until 10 one_new_window "$1" ||
        fail "no new Quorril window appeared (visible: $(visible_windows | tr '\n' ' '))"
    window=$found
    timeout 5 xdotool windowfocus --sync "$window" || fail "window $window did not take the focus"
    read_geometry
}

await_window() {
    await_window_besides ""
}

click_at() {
    xdotool mousemove --window "$window" --sync "$1" "$(($2 + menu_height))" click 1
}

click() {
    local -a at
    read -ra at <<<"${control_centre[$1]}"
    click_at "${at[@]}"
}

type_text() {
    xdotool type --delay 20 "$1"
}

# enter_inputs <percent> <value>: empties the window with Clear, then types both inputs as a
# person does, Tab between them.
enter_inputs() {
    click btnClear
    click edPercent
    type_text "$1"
    xdotool key Tab
    type_text "$2"
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null || true
}

clipboard_is() {
    [[ $(clipboard) == "$1" ]]
}

# expect_copy <result label> <text>: a click on the label puts exactly that text on the clipboard.
# Callers make each expected text differ from what the clipboard held before.
expect_copy() {
    click "$1"
    wait_until 5 clipboard_is "$2" || fail "a click on $1 copied '$(clipboard)', expected '$2'"
}

prefs_text() {
    cat "$prefs" 2>/dev/null || true
}

prefs_are() {
    [[ $(prefs_text) == "$1" ]]
}

# expect_prefs <what> <key=value lines...>: the preferences file holds exactly these lines.
expect_prefs() {
    local what=$1 expected
    shift
    expected=$(printf '%s\n' "$@")
    wait_until 5 prefs_are "$expected" ||
        fail "$what: the preferences file holds" "$(prefs_text)" "expected" "$expected"
}

expect_position() {
    read_geometry
    [[ "$win_x,$win_y" == "$1,$2" ]] || fail "$3: the window is at $win_x,$win_y, expected $1,$2"
}

screenshot() {
    import -window root "$out_dir/e2e-$scenario.png"
}

cleanup() {
    local status=$? pid
    if ((status != 0 && status != 77)); then
        import -window root "$out_dir/e2e-$scenario-failed.png" 2>/dev/null || true
        if [[ -s $app_log ]]; then
            echo "--- quorril's output:"
            cat "$app_log"
        fi
    fi
    for pid in "${started_pids[@]}"; do
        has_exited "$pid" && continue
        kill -TERM "$pid" 2>/dev/null || true
        wait_until 5 has_exited "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
