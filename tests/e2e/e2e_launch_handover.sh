#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The hand-over at its edges: a second launch while the first copy still asks
# its start-up question (before any main window) is taken at once and opens
# once the main window is up; names that are not UTF-8 open by their very
# bytes, on the first launch and handed over; and a file the running copy
# said it was ready for, whose go-ahead comes only after the exit screen,
# is not dropped in silence.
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
timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$asking" --name '^Qel Vexora 1.0$' | grep -qx "$result" ||
    fail "the reading is not shown by the copy that asked"
saved_as "$result" "$WORK/check-asking"
cmp -s "$WORK/check-asking.zod" "$WORK/readings/bo.zod" || fail "the copy that asked opened another reading"
kill -9 "$asking"
wait_exit "$asking" >/dev/null
wait_gone "$result"

# 2. A name that is not UTF-8 (Latin-1, as old disks and archives hold
#    them) opens by its very bytes: on the first launch, and handed over.
latin1="$WORK/readings/M"$'\xfc'"ller.zod"
latin1_too="$WORK/readings/"$'\xc0'" la carte "$'\xe9'"t"$'\xe9'".zod"
write_reading "$latin1" "Di" "June" "10" "1985"
write_reading "$latin1_too" "Ed" "October" "2" "1970"
start_app "$latin1"
named=$APP_PID
result=$(wait_result_window)
saved_as "$result" "$WORK/check-latin1"
cmp -s "$WORK/check-latin1.zod" "$latin1" || fail "the first launch opened another reading"
start_app "$latin1_too"
[ "$(wait_exit "$APP_PID")" = 0 ] || fail "the hand-over of a Latin-1 name failed"
result2=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_gone "$result"
timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$named" --name '^Qel Vexora 1.0$' | grep -qx "$result2" ||
    fail "the handed-over reading is not shown by the running copy"
saved_as "$result2" "$WORK/check-latin1-too"
cmp -s "$WORK/check-latin1-too.zod" "$latin1_too" || fail "the running copy opened another reading"

# 3. A request the running copy said it is ready for, and its exit screen
#    comes before the go-ahead does: the file is not dropped in silence,
#    and its name is shown as well as it can be.
answer="$WORK/answer" go="$WORK/go"
python3 - "$HOME/.cache/qel-vexora/qel-vexora.socket" "$latin1" "$answer" "$go" <<'PY' &
import os, socket, sys, time
where, path, answer, go = sys.argv[1:]
call = socket.socket(socket.AF_UNIX)
call.connect(where)
name = os.fsencode(path)
call.sendall(b"QELVEXORA/2 OPEN %d\n" % len(name) + name)
line = b""
while not line.endswith(b"\n"):
    byte = call.recv(1)
    if not byte:
        break
    line += byte
with open(answer + ".tmp", "wb") as f:
    f.write(line)
os.rename(answer + ".tmp", answer)
for _ in range(3000):
    if os.path.exists(go):
        break
    time.sleep(0.01)
call.sendall(b"GO\n")
call.close()
PY
caller=$!
poll "$E2E_PATIENCE" test -e "$answer" || true
[ "$(cat "$answer" 2>/dev/null)" = READY ] || fail "the running copy did not say it is ready: $(cat "$answer" 2>/dev/null)"
# The user's close by the keyboard: quicker than a window manager's, within
# the time the running copy keeps a request it is ready for.
focus "$result2"
keys alt+f x
nag=$(wait_new_window "Qel Vexora 1.0" "$result2")
wait_gone "$result2"
touch "$go"
wait "$caller" || fail "the caller could not say go"
box=$(wait_window "Qel Vexora")
timeout "$E2E_PATIENCE" xdotool search --onlyvisible --pid "$named" --name '^Qel Vexora$' | grep -qx "$box" ||
    fail "the message is not the running copy's"
wait_log "Qel Vexora did not open $WORK/readings/M"$'\xef\xbf\xbd'"ller.zod: it is about to end (its exit screen is open)."
focus "$box"
keys Return
wait_gone "$box"
[ "$(timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name '^Qel Vexora 1.0$')" = "$nag" ] ||
    fail "the running copy opened a file with its exit screen up"
echo "PASS"
