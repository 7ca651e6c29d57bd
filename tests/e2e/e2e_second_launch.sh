#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# A second launch that helps: with a file it hands the file to the running
# copy, which opens it as its Open button would and comes to the front; the
# second launch ends with 0 and shows nothing. Without a file it keeps the
# "already running" message, and the running copy comes to the front too.
# A file the running copy cannot take (it is stopped, its exit screen is up)
# is never dropped in silence: the second launch says so and ends with 3,
# and the running copy does nothing with it later; one it took and can no
# A copy killed while running blocks nothing, nor does a home folder too long
# for a socket's address; a file given to the first copy opens at start-up,
# and a missing one gives the Open button's message.
source "$(dirname "$0")/lib.sh"
# The channel says what it did with each call.
export QT_LOGGING_RULES="qv.instance.info=true"
start_xvfb

# above ID OTHER: ID lies above OTHER in the stacking order of the screen.
above() {
    # xwininfo lists the root's children from the top of the stack down.
    local order
    order=$(timeout "$E2E_PATIENCE" xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r w; do printf '%d\n' "$w"; done)
    local a b
    a=$(grep -nx "$1" <<<"$order" | head -n1 | cut -d: -f1)
    b=$(grep -nx "$2" <<<"$order" | head -n1 | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}

mkdir -p "$WORK/readings"
write_reading "$WORK/readings/ann lee.zod" "Ann Lee" "March" "28" "1980"
write_reading "$WORK/readings/bo.zod" "Bo" "July" "21" "1999"

start_app
first=$APP_PID
main=$(wait_window "Qel Vexora 1.0")

# 1. A second launch with a file, given relative to the launcher's own folder.
(cd "$WORK/readings" && start_app "ann lee.zod" && echo "$APP_PID" >"$WORK/second.pid")
second=$(cat "$WORK/second.pid")
[ "$(wait_exit "$second")" = 0 ] || fail "the second launch with a file did not end with 0"
result=$(wait_new_window "Qel Vexora 1.0" "$main")
wait_gone "$main"
timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$first" --name '^Qel Vexora 1.0$' | grep -qx "$result" ||
    fail "the reading is not shown by the running copy"
kill -0 "$first" || fail "the running copy ended"
saved_as "$result" "$WORK/check1"
cmp -s "$WORK/check1.zod" "$WORK/readings/ann lee.zod" || fail "the running copy opened another reading"

# 2. A second launch without a file: the message, and the running copy in front.
xmessage -geometry +0+0 "in the way" &
APP_PIDS+=("$!")
cover=$(wait_window "xmessage")
timeout "$E2E_PATIENCE" xdotool windowraise "$cover"
poll "$E2E_PATIENCE" above "$cover" "$result" || fail "could not put a window above the reading"
start_app
third=$APP_PID
box=$(wait_window "Qel Vexora")
timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$third" --name '^Qel Vexora$' | grep -qx "$box" ||
    fail "the message is not the second launch's"
poll "$E2E_PATIENCE" above "$result" "$cover" || fail "the running copy did not come to the front"
focus "$box"
keys Return
[ "$(wait_exit "$third")" = 0 ] || fail "the second launch without a file did not end with 0"
kill -0 "$first" || fail "the running copy ended"

# 3. A file whose name holds a line break travels whole.
nl_file="$WORK/readings/two
lines.zod"
write_reading "$nl_file" "Cy" "May" "5" "1990"
start_app "$nl_file"
[ "$(wait_exit "$APP_PID")" = 0 ] || fail "the hand-over of a name with a line break failed"
result2=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_gone "$result"
result=$result2
saved_as "$result" "$WORK/check-nl"
cmp -s "$WORK/check-nl.zod" "$nl_file" || fail "the running copy opened another reading"

# 4. The running copy does not answer (stopped): the second launch says the
#    file was not opened and why, and ends with 3. Once the copy runs again
#    it comes round to the request, and does nothing with it.
kill -STOP "$first"
start_app "$WORK/readings/bo.zod"
late=$APP_PID
box=$(wait_window "Qel Vexora")
wait_log "Qel Vexora is already running and could not open $WORK/readings/bo.zod: it did not answer in time."
focus "$box"
keys Return
[ "$(wait_exit "$late")" = 3 ] || fail "a second launch whose file was not opened did not end with 3"
kill -CONT "$first"
wait_log "a second launch left before the answer; nothing was done"
[ "$(timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name '^Qel Vexora 1.0$')" = "$result" ] ||
    fail "the running copy acted on a request its launch had given up"

# 5. With the exit screen up, the running copy takes no file, and says why.
close_window "$result"
nag=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_gone "$result"
start_app "$WORK/readings/bo.zod"
refused=$APP_PID
box=$(wait_window "Qel Vexora")
wait_log "Qel Vexora is already running and could not open $WORK/readings/bo.zod: it is about to end (its exit screen is open)."
focus "$box"
keys Return
[ "$(wait_exit "$refused")" = 3 ] || fail "a refused hand-over did not end with 3"
[ "$(timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name '^Qel Vexora 1.0$')" = "$nag" ] ||
    fail "the exit screen is not the one window of the running copy"

# 6. The running copy is killed; its socket and lock stay behind. A launch
#    with a file becomes the running copy and opens the file itself.
kill -9 "$first"
wait_exit "$first" >/dev/null
start_app "$WORK/readings/bo.zod"
fourth=$APP_PID
result=$(wait_result_window)
timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$fourth" --name '^Qel Vexora 1.0$' | grep -qx "$result" ||
    fail "no window of the new copy"
saved_as "$result" "$WORK/check2"
cmp -s "$WORK/check2.zod" "$WORK/readings/bo.zod" || fail "the file given at start-up was not the one opened"

# It hands on in turn: a further launch with a file goes to it.
start_app "$WORK/readings/ann lee.zod"
[ "$(wait_exit "$APP_PID")" = 0 ] || fail "the hand-over to the new copy failed"
result2=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_gone "$result"
saved_as "$result2" "$WORK/check3"
cmp -s "$WORK/check3.zod" "$WORK/readings/ann lee.zod" || fail "the new copy opened another reading"
kill -9 "$fourth"
wait_exit "$fourth" >/dev/null

# 7. A home folder whose path is longer than a socket's address holds (108
#    bytes): the running copy is reached as under any other.
long_home="$WORK/$(printf 'h%.0s' $(seq 1 160))"
mkdir -p "$long_home"
HOME="$long_home" start_app
long=$APP_PID
main=$(wait_window "Qel Vexora 1.0")
HOME="$long_home" start_app "$WORK/readings/bo.zod"
[ "$(wait_exit "$APP_PID")" = 0 ] || fail "the hand-over under a home folder of ${#long_home} bytes failed"
result=$(wait_result_window)
timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$long" --name '^Qel Vexora 1.0$' | grep -qx "$result" ||
    fail "the reading is not shown by the running copy"
saved_as "$result" "$WORK/check-long"
cmp -s "$WORK/check-long.zod" "$WORK/readings/bo.zod" || fail "the running copy opened another reading"
kill -9 "$long"
wait_exit "$long" >/dev/null
wait_gone "$result"

# 8. A first launch with a file that does not exist: the Open button's message
#    over the main window, which stays.
start_app "$WORK/readings/missing.zod"
main=$(wait_window "Qel Vexora 1.0")
box=$(wait_window "Qel Vexora")
focus "$box"
keys Return
wait_gone "$box"
[ "$(count_windows "Qel Vexora 1.0")" = 1 ] || fail "the main window did not stay"
echo "PASS"
