#!/usr/bin/env bash
# Every window at a scale factor of 2: twice the size, same layout. The
# screenshots (build/screenshots/scale2-*.png) are for looking at.
source "$(dirname "$0")/lib.sh"
XVFB_SCREEN=2560x1600x24 start_xvfb
export QT_SCALE_FACTOR=2

# size_of ID: "WIDTHxHEIGHT" of a window.
size_of() {
    xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'
}

start_app
main=$(wait_window "Qel Vexora 1.0")
sleep 0.3
[ "$(size_of "$main" | cut -dx -f1)" = 976 ] || fail "main window is $(size_of "$main"), not 976 wide"
screenshot "$main" scale2-main
focus "$main"
enter_birth "Sam" "Dec" 5 1961
keys Tab Return
result=$(wait_new_window "Qel Vexora 1.0" "$main")
sleep 0.4
[ "$(size_of "$result" | cut -dx -f1)" = 1184 ] || fail "result window is $(size_of "$result"), not 1184 wide"
screenshot "$result" scale2-result-sun-sign
focus "$result"
keys Tab Tab Tab Right
sleep 0.4
screenshot "$result" scale2-result-flag
keys alt+x
nag=$(wait_new_window "Qel Vexora 1.0" "$result")
sleep 0.4
[ "$(size_of "$nag")" = 1482x630 ] || fail "exit screen is $(size_of "$nag"), not 1482x630"
screenshot "$nag" scale2-exit-screen
close_window "$nag"
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"
echo "PASS"
