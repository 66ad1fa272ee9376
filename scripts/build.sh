#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Configures and builds Quorril in Release into ./build. Under CI, warnings are errors.
#
#   scripts/build.sh              the program and the tests this machine has the tools for (the
#                                 others are left out with a message naming their Debian package)
#   scripts/build.sh --all-tests  the program and every test; stops when a test's tools are missing
#   scripts/build.sh --app        the program alone, so that a first start is as quick as it can be
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
tests=ON
all_tests=OFF
targets=()
case "${1:-}" in
--app)
    tests=OFF
    targets=(--target quorril)
    ;;
--all-tests) all_tests=ON ;;
esac
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_WERROR="$werror" \
    -DBUILD_TESTING="$tests" -DQUORRIL_REQUIRE_TEST_TOOLS="$all_tests" >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
