#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The hand-over at its edges: a second launch while the first copy still asks
# its start-up question (before any main window) is taken at once and opens
# once the main window is up.
source "$(dirname "$0")/lib.sh"
: "${QV_SETTINGS_TOOL:?}"
start_xvfb
mkdir -p "$WORK/readings"
write_reading "$WORK/readings/bo.zod" "Bo" "July" "21" "1999"

# 1. A second launch while the first copy still asks its start-up question
#    (the update reminder, before any main window): the file is taken at
#    once and opens once the main window is up.
asking_home="$WORK/asking"
mkdir -p "$asking_home/.config/Orvanti"
"$QV_SETTINGS_TOOL" set "$asking_home/.config/Orvanti/qel-vexora.conf" "$(date -d '15 days ago' +%F)"
HOME="$asking_home" XDG_CONFIG_HOME="$asking_home/.config" start_app
asking=$APP_PID
question=$(wait_window "Qel Vexora")
HOME="$asking_home" XDG_CONFIG_HOME="$asking_home/.config" start_app "$WORK/readings/bo.zod"
[ "$(wait_exit "$APP_PID")" = 0 ] || fail "a second launch during the start-up question did not hand its file over"
[ "$(count_windows "Qel Vexora 1.0")" = 0 ] || fail "a window came before the start-up question was answered"
focus "$question"
keys Return
result=$(wait_result_window)
timeout 10 xdotool search --onlyvisible --pid "$asking" --name '^Qel Vexora 1.0$' | grep -qx "$result" ||
    fail "the reading is not shown by the copy that asked"
saved_as "$result" "$WORK/check-asking"
cmp -s "$WORK/check-asking.zod" "$WORK/readings/bo.zod" || fail "the copy that asked opened another reading"
kill -9 "$asking"
wait_exit "$asking" >/dev/null
wait_gone "$result"

echo "PASS"
