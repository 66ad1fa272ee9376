#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when clang-tidy (.clang-tidy) warns about any translation unit of the project's own
# sources: the program, the tests, the benchmarks and the fuzzers. It configures a clang build
# folder of its own with all of them, builds only what the sources include but the build writes
# (moc output, the Wayland protocol header), then runs clang-tidy on every tracked source file in
# compile_commands.json, one process per core. Generated files are not checked.
#
#   scripts/check-tidy.sh [FILE...]   only these files (paths as git lists them)
# QUORRIL_TIDY_BUILD chooses the build folder (default: build-tidy in the source folder).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${QUORRIL_TIDY_BUILD:-$root/build-tidy}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQUORRIL_BUILD_BENCH=ON -DQUORRIL_FUZZ=ON -DQUORRIL_SANITIZE=ON >/dev/null
mapfile -t generated < <(ninja -C "$build" -t targets all |
    sed -n -e 's/^\([^:]*_autogen\): phony$/\1/p' -e 's/^\([^:]*-client-protocol\.h\): .*/\1/p')
if ((${#generated[@]} > 0)); then
    cmake --build "$build" -j"$(nproc)" --target "${generated[@]}" >/dev/null
fi

# Tracked C and C++ sources that the build compiles.
if (($# > 0)); then
    mapfile -t tracked < <(printf '%s\n' "$@")
else
    mapfile -t tracked < <(git ls-files '*.cpp' '*.c')
fi
mapfile -t files < <(python3 - "$build/compile_commands.json" "$root" "${tracked[@]}" <<'EOF'
import json, os, sys
database, root, tracked = sys.argv[1], sys.argv[2], set(sys.argv[3:])
compiled = {os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
            for entry in json.load(open(database))}
print("\n".join(sorted(compiled & tracked)))
EOF
)
((${#files[@]} > 0)) || { echo "no source file to check" >&2; exit 2; }

# Headers are checked where the project's own sources include them, and only the project's.
header_filter="^$(printf '%s' "$root" | sed 's/[.[\*^$()+?{}|]/\\&/g')/(src|tests|bench|fuzz)/"
echo "clang-tidy: ${#files[@]} files"
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" --quiet --header-filter="$header_filter" \
        2> >(grep -v '^[0-9]* warnings\? generated\.$' >&2) ||
    { echo "clang-tidy found problems (above)" >&2; exit 1; }
echo "clang-tidy: clean"
