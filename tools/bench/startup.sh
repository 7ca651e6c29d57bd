#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Start-up to the main window's first paint under Xvfb, against two minimal
# Qt Widgets programs: one empty window of the same size, and one that shows
# a few lines of text (an empty window never loads fonts). Runs the three in
# turn and prints medians of wall time and peak memory, and the ratios.
# Usage: tools/bench/startup.sh BUILD-DIR [RUNS]
set -euo pipefail
build="${1:-build-test}"
runs="${2:-21}"
probe="$build/tools/bench/qv-startup-probe"
minimal="$build/tools/bench/qv-minimal-window"
text="$build/tools/bench/qv-text-window"
source "$(dirname "$0")/xvfb.sh"

# one PROGRAM: prints "wall-microseconds peak-kib". The time is taken on a
# plain run (no wrapper), the memory on a second run under /usr/bin/time.
one() {
    local start end
    start=${EPOCHREALTIME/./}
    "$1" >/dev/null 2>&1
    end=${EPOCHREALTIME/./}
    /usr/bin/time -f "%M" -o "$work/rss" "$1" >/dev/null 2>&1
    echo "$(( end - start )) $(cat "$work/rss")"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

one "$probe" >/dev/null   # warm-up; also the first run of the reminder
one "$minimal" >/dev/null
one "$text" >/dev/null
: >"$work/a"; : >"$work/b"; : >"$work/c"
for _ in $(seq "$runs"); do
    one "$probe" >>"$work/a"
    one "$minimal" >>"$work/b"
    one "$text" >>"$work/c"
done
a_wall=$(cut -d' ' -f1 "$work/a" | median); b_wall=$(cut -d' ' -f1 "$work/b" | median)
a_rss=$(cut -d' ' -f2 "$work/a" | median); b_rss=$(cut -d' ' -f2 "$work/b" | median)
c_wall=$(cut -d' ' -f1 "$work/c" | median); c_rss=$(cut -d' ' -f2 "$work/c" | median)
paste -d' ' <(cut -d' ' -f1 "$work/a") <(cut -d' ' -f1 "$work/b") | awk '{print $1/$2}' | median >"$work/ratio"
paste -d' ' <(cut -d' ' -f1 "$work/a") <(cut -d' ' -f1 "$work/c") | awk '{print $1/$2}' | median >"$work/ratio-text"
printf 'program start-up:  median %.1f ms, peak %.1f MiB\n' "$(echo "$a_wall/1000" | bc -l)" "$(echo "$a_rss/1024" | bc -l)"
printf 'minimal window:    median %.1f ms, peak %.1f MiB\n' "$(echo "$b_wall/1000" | bc -l)" "$(echo "$b_rss/1024" | bc -l)"
printf 'text window:       median %.1f ms, peak %.1f MiB\n' "$(echo "$c_wall/1000" | bc -l)" "$(echo "$c_rss/1024" | bc -l)"
printf 'ratio to the empty window (pairwise median): %.2f; memory above it: %.1f MiB\n' "$(cat "$work/ratio")" "$(echo "($a_rss-$b_rss)/1024" | bc -l)"
printf 'ratio to the text window (pairwise median):  %.2f; memory above it: %.1f MiB\n' "$(cat "$work/ratio-text")" "$(echo "($a_rss-$c_rss)/1024" | bc -l)"
