#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Quorril in Release and runs every test (unit, widget, data
# files and the end-to-end tests on a virtual display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/build.sh --all-tests
ctest --test-dir build --output-on-failure -j"$(nproc)" </dev/null
