#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Configures and builds Quorril in Release into ./build. Under CI, warnings are errors.
#
#   scripts/build.sh          the program and its tests
#   scripts/build.sh --app    the program alone, so that a first start is as quick as it can be
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
tests=ON
targets=()
if [[ "${1:-}" == "--app" ]]; then
    tests=OFF
    targets=(--target quorril)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_WERROR="$werror" \
    -DQUORRIL_BUILD_TESTS="$tests" >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
