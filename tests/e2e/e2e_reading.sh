#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# A reading made with the keyboard: both pages are shown, Back gives a fresh
# main window. Screenshots of both pages land in the build's screenshots folder.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_app
main=$(wait_window "Qel Vexora 1.0")

# reading NAME MONTH-KEYS DAY YEAR SHOT-NAME
reading() {
    local main="$1" name="$2" month="$3" day="$4" year="$5" shot="$6" result
    focus "$main"
    enter_birth "$name" "$month" "$day" "$year"
    keys Tab Return
    result=$(wait_new_window "Qel Vexora 1.0" "$main")
    wait_gone "$main"
    screenshot "$result" "reading-$shot-sun-sign"
    focus "$result"
    keys Tab Tab Tab Right
    screenshot "$result" "reading-$shot-flag"
    echo "$result"
}

result=$(reading "$main" "Ann" "Ma" 28 1980 aries)
[ "$(count_windows "Qel Vexora 1.0")" = 1 ] || fail "more than one window after the reading"
[ "$(count_windows "Qel Vexora")" = 0 ] || fail "a message box appeared"

# Back gives a fresh main window.
focus "$result"
keys alt+b
main=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_gone "$result"
screenshot "$main" "main-after-back"

result=$(reading "$main" "Sam" "Dec" 5 1961 sagittarius)
focus "$result"
keys alt+f b
main=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_gone "$result"
result=$(reading "$main" "Zoe" "F" 2 2004 aquarius)
kill -0 "$APP_PID" || fail "program ended"
echo "PASS"
