#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Runs the test suite several times in a row beside two busy processes, as on
# a machine where other builds run, and prints each run's result. A test that
# passes only on a quiet machine fails here.
#
# Usage: tools/run-loaded.sh BUILD-FOLDER RUNS [CTEST-ARGUMENTS ...]
#   tools/run-loaded.sh build-test 3                      the whole suite
#   tools/run-loaded.sh build-test 5 -L 'widgets|e2e'     windows and end to end
#   ASAN_OPTIONS=detect_leaks=1 tools/run-loaded.sh build-sanitize 3 -L 'unit|widgets'
# Each run's whole output is kept in BUILD-FOLDER/loaded-runs/run-N.log.
# Exits 1 when any run failed.
set -uo pipefail

build=${1:?usage: run-loaded.sh BUILD-FOLDER RUNS [CTEST-ARGUMENTS ...]}
runs=${2:?usage: run-loaded.sh BUILD-FOLDER RUNS [CTEST-ARGUMENTS ...]}
shift 2
[ -f "$build/CTestTestfile.cmake" ] || { echo "run-loaded: $build holds no tests (build it with BUILD_TESTING=ON)"; exit 2; }
logs="$build/loaded-runs"
mkdir -p "$logs"

busy=()
stop_busy() {
    [ ${#busy[@]} -gt 0 ] && kill "${busy[@]}" 2>/dev/null
    wait "${busy[@]}" 2>/dev/null
    busy=()
}
trap stop_busy EXIT
trap 'exit 130' INT TERM
for _ in 1 2; do
    sh -c 'while :; do :; done' &
    busy+=("$!")
done
echo "run-loaded: $runs runs of ctest $* in $build, beside two busy processes (${busy[*]}) on $(nproc) cores"

failed_runs=0
for ((run = 1; run <= runs; run++)); do
    log="$logs/run-$run.log"
    start=$(date +%s)
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@" >"$log" 2>&1
    status=$?
    seconds=$(($(date +%s) - start))
    summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -1)
    [ -n "$summary" ] || summary="no summary (exit $status)"
    if [ "$status" = 0 ]; then
        echo "run $run: passed in $seconds s: $summary"
    else
        failed_runs=$((failed_runs + 1))
        echo "run $run: FAILED in $seconds s: $summary"
        sed -n '/The following tests FAILED/,$p' "$log" | sed 's/^/    /'
        echo "    (whole output: $log)"
    fi
done
echo "run-loaded: $((runs - failed_runs)) of $runs runs passed"
[ "$failed_runs" = 0 ]
