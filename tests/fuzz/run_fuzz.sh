#!/usr/bin/env bash
# Builds the fuzzer with clang and runs it briefly from the seed corpus, then
# replays every kept regression input. Usage: run_fuzz.sh BUILD-DIR [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
seconds="${2:-20}"
cxx="$(command -v clang++-14 || command -v clang++ || true)"
if [ -z "$cxx" ]; then
    echo "SKIP: clang++ is not installed"
    exit 77
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/corpus/* "$work"/
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# Regressions first: each must run clean.
if compgen -G "$here/regressions/*" >/dev/null; then
    "$build/fuzz_zod" "$here"/regressions/*
fi
"$build/fuzz_zod" -max_total_time="$seconds" -max_len=70000 -timeout=5 -rss_limit_mb=1024 \
    -artifact_prefix="$build/" "$work"
