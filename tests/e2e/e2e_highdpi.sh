#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Every window at a scale factor of 2: twice the size, same layout. The
# screenshots (build/screenshots/scale2-*.png) are for looking at.
source "$(dirname "$0")/lib.sh"
XVFB_SCREEN=2560x1600x24 start_xvfb
export QT_SCALE_FACTOR=2

start_app
main=$(wait_window "Qel Vexora 1.0")
wait_size "$main" "976x*"
screenshot "$main" scale2-main
focus "$main"
enter_birth "Sam" "Dec" 5 1961
keys Tab Return
result=$(wait_new_window "Qel Vexora 1.0" "$main")
wait_size "$result" "1184x*"
screenshot "$result" scale2-result-sun-sign
focus "$result"
keys Tab Tab Tab Right
screenshot "$result" scale2-result-flag
keys alt+x
nag=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_size "$nag" 1482x630
screenshot "$nag" scale2-exit-screen
close_window "$nag"
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"
echo "PASS"
