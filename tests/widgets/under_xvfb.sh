#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Runs a window test on the X11 platform in a private Xvfb: the real
# clipboard behaves there as users meet it, unlike the offscreen one.
set -u
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
fifo="$(mktemp -u /tmp/qv-xvfb.XXXXXX)"
mkfifo "$fifo"
# -noreset: a server that resets when its last client leaves turns away a
# client that connects meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 30 display <"$fifo" || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
