#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Start-up, single instance, a link, and the end of the program.
source "$(dirname "$0")/lib.sh"
: "${QV_HELP_SITE_BASE:?set by CTest: help site of this build}"
start_xvfb

start_app
first=$APP_PID
main=$(wait_window "Qel Vexora 1.0")

# A second copy says so and ends; the first keeps its window.
start_app
second=$APP_PID
box=$(wait_window "Qel Vexora")
xdotool search --onlyvisible --pid "$second" >/dev/null || fail "the message is not the second copy's"
focus "$box"
keys Return
rc=$(wait_exit "$second")
[ "$rc" = 0 ] || fail "second copy ended with $rc"
kill -0 "$first" || fail "first copy ended"
[ "$(count_windows "Qel Vexora 1.0")" = 1 ] || fail "first copy's window is gone"

# "&Donate" on the menu bar, reached by its access key, opens the donation page at once.
focus "$main"
keys alt+d
wait_opened "$QV_HELP_SITE_BASE/donate.html"
[ "$(count_windows "Qel Vexora 1.0")" = 1 ] || fail "the link changed the windows"

# A copy that died leaves no lock behind that stops the next start.
kill -9 "$first"
wait_exit "$first" >/dev/null
start_app
third=$APP_PID
main=$(wait_window "Qel Vexora 1.0")
[ "$(count_windows "Qel Vexora")" = 0 ] || fail "the new start was refused"

# Closing the main window (its close box) shows the exit screen; closing
# that ends the program cleanly.
close_window "$main"
exitscreen=$(wait_new_window "Qel Vexora 1.0" "$main")
kill -0 "$third" || fail "the program ended before the exit screen closed"
close_window "$exitscreen"
rc=$(wait_exit "$third")
[ "$rc" = 0 ] || fail "program ended with $rc"
echo "PASS"
