#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders the alert picture and the program icon from their SVG sources into the PNGs that the
# build embeds. The PNGs are kept in the repository, so building never needs rsvg-convert; run
# this after editing a source picture. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src="$root/resources/src"
out="$root/resources"

render() { # <svg> <png> <pixels>
    rsvg-convert --width "$3" --height "$3" --keep-aspect-ratio --format png \
        --output "$2" "$1"
}

render "$src/alert.svg" "$out/002.png" 48
render "$src/alert.svg" "$out/002@2x.png" 96
render "$src/icon.svg" "$out/Icon-48.png" 48
render "$src/icon.svg" "$out/Icon-48@2x.png" 96
