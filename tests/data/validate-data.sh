#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# validate-data.sh desktop|metainfo <file>: checks a desktop-integration file with the freedesktop
# validators. Exits 77 (reported by CTest as skipped) when the validator is not installed.
set -euo pipefail
kind=$1 file=$2

need() {
    command -v "$1" >/dev/null || { echo "$1 is not installed"; exit 77; }
}

case $kind in
desktop)
    need desktop-file-validate
    status=0
    out=$(desktop-file-validate "$file" 2>&1) || status=$?
    # SingleMainWindow joined the Desktop Entry format in version 1.5; validators older than
    # desktop-file-utils 0.27 (Debian 12 ships 0.26) still call it an unknown key. Only that one
    # complaint is forgiven; anything else but a hint fails, and so does a non-zero exit that the
    # forgiven complaint does not explain.
    known='key "SingleMainWindow" in group "Desktop Entry", but keys extending the format'
    rest=$(grep -vF "$known" <<<"$out" || true)
    [ -z "$rest" ] || echo "$rest"
    if grep -v ': hint: ' <<<"$rest" | grep -q .; then
        exit 1
    fi
    if [ "$status" -ne 0 ] && ! grep -qF "$known" <<<"$out"; then
        exit 1
    fi
    ;;
metainfo)
    need appstreamcli
    # Fails on warnings as well as errors; informational notes pass.
    exec appstreamcli validate --no-net "$file"
    ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2
    ;;
esac
