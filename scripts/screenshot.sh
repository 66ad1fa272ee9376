#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Remakes docs/screenshot.png, the picture that the README and software centres show (the AppStream
# file names it at its published address): the real window on a virtual display, as a first run
# opens it with the worked example, in a sandbox of its own settings and locale. Run it after
# changing what the window looks like, then publish the picture beside the online manual.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --headless
scripts/build.sh --app

tests/isolated.sh xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    build/src/quorril &
    app=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^Quorril$" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "the window did not appear" >&2; kill -TERM "$app"; exit 1; }
    # The results are calculated and painted just after the window maps.
    sleep 1
    import -window "$window" "$1"
    kill -TERM "$app"
    wait "$app"
' _ "$PWD/docs/screenshot.png"
echo "docs/screenshot.png: $(identify -format "%w x %h" docs/screenshot.png)"
