#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of their own, then runs each of them in turn.
#
#   scripts/fuzz.sh [SECONDS]      SECONDS in total, split evenly between the targets (default 60)
#
# Seeds come from fuzz/corpus/<target>/ and are never written to; what the fuzzers discover goes to
# <build>/corpus/<target>/ and is reused by the next run. A finding is saved as
# <build>/findings/<target>-crash-... and makes the script exit non-zero.
# QUORRIL_FUZZ_BUILD chooses the build folder (default: build-fuzz in the source folder).
set -euo pipefail

total=${1:-60}
if ! [[ $total =~ ^[0-9]+$ ]] || ((total < 1)); then
    echo "usage: $0 [SECONDS]" >&2
    exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${QUORRIL_FUZZ_BUILD:-$source_dir/build-fuzz}
targets=(fuzz_prefs fuzz_text)

CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORRIL_FUZZ=ON -DQUORRIL_SANITIZE=ON \
    -DBUILD_TESTING=OFF -DQUORRIL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j2 --target "${targets[@]}"

per_target=$((total / ${#targets[@]}))
((per_target >= 1)) || per_target=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LANG=C.UTF-8 LC_ALL=C.UTF-8

failed=0
for target in "${targets[@]}"; do
    corpus=$build_dir/corpus/$target
    findings=$build_dir/findings
    log=$build_dir/$target.log
    mkdir -p "$corpus" "$findings"
    echo "== $target: $per_target s"
    status=0
    "$build_dir/fuzz/$target" -max_total_time="$per_target" -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$corpus" "$source_dir/fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "   executions: ${executions:-unknown}, corpus: $(find "$corpus" -type f | wc -l) files"
    if ((status != 0)); then
        failed=1
        echo "   FINDING (exit status $status); log: $log"
        grep -E 'ERROR|broken promise|runtime error|Test unit written' "$log" | head -n 10 || true
    fi
done
exit "$failed"
