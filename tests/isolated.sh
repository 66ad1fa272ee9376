#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs one test in a sandbox of its own: fresh HOME and XDG folders, a short private runtime folder
# for the reopen socket, no session bus, and a fixed locale: C.UTF-8, or the one a test of a
# translation names in QUORRIL_TEST_LOCALE (de_DE.UTF-8). The folders are removed afterwards.
set -euo pipefail
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/qrl.XXXXXX")
trap 'chmod -R u+w "$sandbox" 2>/dev/null; rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/data" "$sandbox/datadirs" "$sandbox/run"
chmod 700 "$sandbox/run"
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_DATA_HOME="$sandbox/data"
export XDG_DATA_DIRS="$sandbox/datadirs"
export XDG_RUNTIME_DIR="$sandbox/run"
export XDG_CACHE_HOME="$sandbox/home/.cache"
export QUORRIL_SANDBOX="$sandbox"
export DBUS_SESSION_BUS_ADDRESS=disabled:
test_locale=${QUORRIL_TEST_LOCALE:-C.UTF-8}
unset LANGUAGE LC_MESSAGES QUORRIL_TEST_LOCALE
unset XDG_CURRENT_DESKTOP WAYLAND_DISPLAY SESSION_MANAGER
# Set for the test alone: this shell would complain about a locale the machine has not generated.
env LANG="$test_locale" LC_ALL="$test_locale" "$@"
