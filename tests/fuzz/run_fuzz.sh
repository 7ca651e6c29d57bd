#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Builds the fuzzer with clang and runs it briefly from the seed corpus, then
# replays every kept regression input. Usage: run_fuzz.sh BUILD-DIR [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
seconds="${2:-20}"
# The same clang on both Debian releases, with its own libFuzzer runtime.
cxx="$(command -v clang++-19 || true)"
if [ -z "$cxx" ]; then
    echo "SKIP: clang++-19 is not installed"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Quiet when it builds; a failed build shows why.
if ! { cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build"; } >"$work/build.log" 2>&1; then
    cat "$work/build.log"
    echo "FAIL: the fuzzers did not build"
    exit 1
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# Each target: its kept regressions first (each must run clean), then a
# short run from its seed corpus; the time is shared between the targets.
for target in fuzz_zod fuzz_roundtrip; do
    seeds="$here/corpus" regressions="$here/regressions"
    if [ "$target" = fuzz_roundtrip ]; then
        seeds="$here/corpus-roundtrip" regressions="$here/regressions-roundtrip"
    fi
    mkdir -p "$work/$target"
    cp "$seeds"/* "$work/$target"/
    if compgen -G "$regressions/*" >/dev/null; then
        "$build/$target" "$regressions"/*
    fi
    "$build/$target" -max_total_time=$(( (seconds + 1) / 2 )) -max_len=70000 -timeout=5 -rss_limit_mb=1024 \
        -artifact_prefix="$build/$target-" "$work/$target"
done
