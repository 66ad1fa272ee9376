#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the number benchmark in Release and runs it: how long a pasted megabyte takes to
# calculate, against Val reading the same text. Needs no display. The build folder is
# build-bench, or $QUORRIL_BENCH_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build="${QUORRIL_BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target quorril_numbers_bench
exec "$build/bench/numbers/quorril_numbers_bench" "$@"
