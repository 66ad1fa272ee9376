#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Quorril, the bare Qt baseline and the start-up driver in Release, then runs the driver
# on a private Xvfb display with no window manager. Arguments go to the driver (--runs N,
# --handovers N, --first-run). The build folder is build-bench, or $QUORRIL_BENCH_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --headless
build="${QUORRIL_BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorril_startup_bench
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$build/bench/startup/quorril_startup_bench" "$@"
