#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# By keyboard alone: Tab leaves the save-and-print window's text box for its
# buttons, and Enter presses whichever push button has the focus, there and
# on the exit screen. Also a picture of the open year list.
source "$(dirname "$0")/lib.sh"
: "${QV_MAKER_HOME_ADDRESS:?set by CTest: home page of this build}"
start_xvfb
start_app
main=$(wait_window "Qel Vexora 1.0")
focus "$main"
enter_birth "Lee" "Mar" 7 1980
closed_list=$(timeout "$E2E_PATIENCE" import -display "$DISPLAY" -window root png:- | md5sum)
keys alt+Down
# The open list is a window of its own; wait for it, then for the screen to
# settle.
program_windows() { timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }
list_open() { [ "$(program_windows)" -ge 2 ]; }
poll "$E2E_PATIENCE" list_open || fail "the open year list is not a window of its own"
screen_changed() { [ "$(timeout "$E2E_PATIENCE" import -display "$DISPLAY" -window root png:- | md5sum)" != "$closed_list" ]; }
poll "$E2E_PATIENCE" screen_changed || fail "the open year list does not show"
screenshot root year-list-open
keys Escape
# Keys go to the open list until it has closed; wait for that before Tab.
list_closed() { [ "$(program_windows)" -le 1 ]; }
poll "$E2E_PATIENCE" list_closed || fail "the year list did not close on Escape"
# Tab to "Find Vexora"; Return on it starts the reading.
keys Tab Return
result=$(wait_new_window "Qel Vexora 1.0" "$main")
wait_gone "$main"

focus "$result"
keys alt+f p
save=$(wait_new_window "Qel Vexora 1.0" "$result")
focus "$save"
# From the text box: Tab to Print, Tab to Save, Return saves through the dialog.
keys Tab Tab Return
dialog=$(wait_window "Save Your Zodiac Signs Result ....")
focus "$dialog"
type_text "$WORK/lee"
keys Return
wait_gone "$dialog"
wait_file "$WORK/lee.zod" "Return on the focused Save saved nothing"
close_window "$save"
wait_gone "$save"

focus "$result"
keys alt+x
nag=$(wait_new_window "Qel Vexora 1.0" "$result")
focus "$nag"
# Exit has the focus; Tab to the site button, whose Return opens the maker's site.
keys Tab Return
wait_opened "$QV_MAKER_HOME_ADDRESS"
# On past the icon and the name box to "Refer A Friend Now": Return checks the form.
keys Tab Tab Tab Return
box=$(wait_new_window "Qel Vexora" "$nag")
focus "$box"
keys Return
wait_gone "$box"
kill -0 "$APP_PID" || fail "the program ended before Exit was pressed"
# Back to Exit by Shift+Tab; Return on it ends the program.
focus "$nag"
keys shift+Tab shift+Tab shift+Tab shift+Tab Return
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"
echo "PASS"
