#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the field benchmark in Release and runs it on a virtual display: what setting, painting
# and typing into a field cost as its text grows, against an everyday input. The build folder is
# build-bench, or $QUORRIL_BENCH_BUILD_DIR. --huge adds ten million characters.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --headless
build="${QUORRIL_BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target quorril_fields_bench
exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/bench/fields/quorril_fields_bench" "$@"
