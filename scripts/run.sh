#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Quorril and starts it. On a machine with no display at all it
# shows the window on a virtual display instead and saves a screenshot of it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --app

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/src/quorril
fi

shot="$PWD/build/quorril-headless.png"
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."
echo "Showing Quorril on a virtual display (Xvfb) instead and taking a screenshot..."
scripts/install-deps.sh --headless
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    build/src/quorril &
    app=$!
    for _ in $(seq 50); do
        xdotool search --name "^Quorril$" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.5
    import -window root "$1"
    kill -TERM "$app"
    wait "$app"
' _ "$shot"
echo "Screenshot of the running window: $shot"
