#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Print where nothing can print says so, once: with no print scheduler at
# all (then a PDF file is offered and written), with a scheduler that has no
# queue, and with a queue whose backend fails every job.
source "$(dirname "$0")/lib.sh"
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext is not installed"; exit 77; }
[ -x /usr/sbin/cupsd ] || { echo "SKIP: cupsd is not installed"; exit 77; }
start_xvfb

end_run() {
    kill "$APP_PID" 2>/dev/null || true
    wait_exit "$APP_PID" >/dev/null
}

# print_to_message: in the program just started, presses Print in the
# save-and-print window and prints the id of the message that answers, focused.
# (start_app stays outside: it must set APP_PID in this shell.)
print_to_message() {
    local save box
    save=$(open_print_window)
    focus "$save"
    keys alt+p
    box=$(wait_window "Qel Vexora")
    focus "$box"
    echo "$box"
}

echo "$(date +%T) no scheduler"
# 1. No scheduler: no printer is installed; the PDF offered holds the reading.
export CUPS_SERVER="$WORK/no-cups.sock"
start_app
box=$(print_to_message)
keys Return # Yes is the default answer
dialog=$(wait_window "Save the reading as a PDF file")
focus "$dialog"
type_text "$WORK/reading"
keys Return
wait_gone "$dialog"
wait_file "$WORK/reading.pdf" "no PDF written (the dialog adds .pdf)"
text=$(pdftotext -layout "$WORK/reading.pdf" -)
grep -q "Qel Vexora reading for Ann" <<<"$text" || fail "the PDF lacks the reading: ${text:0:300}"
grep -q "Born on 28 March 1980" <<<"$text" || fail "the PDF lacks the birth date"
[ "$(count_windows "Qel Vexora")" = 0 ] || fail "a further message was shown after the PDF was written"
end_run

echo "$(date +%T) no queue"
# 2. A scheduler with no queue: the same message; No writes nothing.
start_cups none
start_app
box=$(print_to_message)
keys Escape # No
wait_gone "$box"
[ "$(count_windows "Save the reading as a PDF file")" = 0 ] || fail "No still asked for a file"
end_run

echo "$(date +%T) failing queue"
# 3. A queue whose backend fails: the job is taken, the queue stops, and the
# next Print says that the printer is stopped.
lpadmin -p QVCapture -E -v "qvfail:/" -m raw -o printer-error-policy=stop-printer 2>/dev/null \
    || fail "could not add the failing printer"
lpadmin -d QVCapture || fail "could not make the failing printer the default"
start_app
save=$(open_print_window)
focus "$save"
keys alt+p
queue_stopped() { lpstat -p QVCapture 2>/dev/null | grep -q "disabled"; }
poll "$E2E_PATIENCE" queue_stopped || fail "the failing queue did not stop: $(lpstat -p 2>&1)"
focus "$save"
keys alt+p
box=$(wait_window "Qel Vexora")
focus "$box"
keys Return
wait_gone "$box"
kill -0 "$APP_PID" || fail "the program ended"
end_run
echo "PASS"
