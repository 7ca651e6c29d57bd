#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Peak memory of the real program after a reading (both pages shown), under
# Xvfb, against the minimal Qt window of the start-up benchmark.
# Usage: tools/bench/reading_memory.sh BUILD-DIR
set -euo pipefail
build="${1:-build-test}"
source "$(dirname "$0")/xvfb.sh"

window() { # TITLE: id of a visible window, waiting for it
    for _ in $(seq 250); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n1 && return 0
        sleep 0.02
    done
    return 1
}
"$build/qel-vexora" >/dev/null 2>&1 &
app=$!
main=$(window "Qel Vexora 1.0")
xdotool windowfocus --sync "$main"
xdotool type --delay 20 "Ann"; xdotool key Tab; xdotool type --delay 20 "Ma"; xdotool key Tab
xdotool type --delay 20 "28"; xdotool key Tab; xdotool type --delay 20 "1980"; xdotool key Tab Return
sleep 1
result=$(window "Qel Vexora 1.0")
xdotool windowfocus --sync "$result"
xdotool key Tab Tab Tab Right
sleep 1
program=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
minimal=$( { /usr/bin/time -f "%M" "$build/tools/bench/qv-minimal-window" >/dev/null; } 2>&1 | tail -n1)
printf 'program after a reading: peak %.1f MiB; minimal window: %.1f MiB; above: %.1f MiB\n' \
    "$(echo "$program/1024" | bc -l)" "$(echo "$minimal/1024" | bc -l)" "$(echo "($program-$minimal)/1024" | bc -l)"
