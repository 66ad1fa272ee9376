#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# validate-data.sh desktop|metainfo <file>: checks a desktop-integration file with the freedesktop
# validators that Debian ships. Errors and warnings fail; hints and pedantic notes are printed and
# pass. A missing validator fails too: scripts/install-deps.sh --test installs both, and a check
# that quietly skipped itself would let a broken file through.
set -euo pipefail
kind=$1 file=$2

need() {
    command -v "$1" >/dev/null || { echo "$1 is not installed (scripts/install-deps.sh --test)"; exit 1; }
}

case $kind in
desktop)
    need desktop-file-validate
    # It exits non-zero on errors only, so its output decides about warnings.
    status=0
    out=$(desktop-file-validate "$file" 2>&1) || status=$?
    [ -z "$out" ] || echo "$out"
    if [ "$status" -ne 0 ] || grep -v ': hint: ' <<<"$out" | grep -q .; then
        exit 1
    fi
    ;;
metainfo)
    need appstreamcli
    # Fails on warnings as well as errors; informational and pedantic notes pass.
    exec appstreamcli validate --no-net --pedantic "$file"
    ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2
    ;;
esac
