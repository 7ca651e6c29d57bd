#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# A long fuzzing campaign, outside `make test`: builds both targets, runs each
# for RUNS executions on one core from the checked-in corpus, then merges what
# grew back into it (only inputs that add coverage are kept).
# Usage: campaign.sh BUILD-DIR RUNS-PER-TARGET
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
runs="${2:-5000000}"
cxx="$(command -v clang++-19)" || { echo "clang++-19 is not installed"; exit 1; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
for target in fuzz_zod fuzz_roundtrip; do
    seeds="$here/corpus"
    [ "$target" = fuzz_roundtrip ] && seeds="$here/corpus-roundtrip"
    grown="$build/grown-$target"
    mkdir -p "$grown"
    start=$(date +%s)
    nice -n 19 "$build/$target" -runs="$runs" -max_len=4096 -timeout=5 -rss_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$build/$target-" "$grown" "$seeds" 2>"$build/$target.log" || {
        tail -n 40 "$build/$target.log"
        exit 1
    }
    echo "$target: $runs runs in $(( $(date +%s) - start )) s"
    grep -E "stat::number_of_executed_units|cov:" "$build/$target.log" | tail -n 2
    # Keep the checked-in corpus small: only inputs that add coverage join it.
    "$build/$target" -merge=1 "$seeds" "$grown" 2>>"$build/$target.log"
done
