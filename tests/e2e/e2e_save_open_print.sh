#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Save a reading through the dialog, print it through a real print spooler,
# then open the file in a new run of the program and print the reading again.
source "$(dirname "$0")/lib.sh"
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext is not installed"; exit 77; }
start_cups
start_xvfb

# make_reading MAIN-ID: Ann, 28 March 1980, by keyboard; prints the result window's id.
make_reading() {
    focus "$1"
    enter_birth "Ann" "Ma" 28 1980
    keys Tab Return
    wait_new_window "Qel Vexora 1.0" "$1"
}

# print_reading RESULT-ID [SAVE-AS]: opens File > Print, optionally saves,
# prints, and closes the window once the job has reached the queue's
# backend (a close sent at once can reach the program before the key).
PRINTS=0
print_reading() {
    local result="$1" save_as="${2:-}" save dialog
    focus "$result"
    keys alt+f p
    save=$(wait_new_window "Qel Vexora 1.0" "$result")
    if [ -n "$save_as" ]; then
        focus "$save"
        keys alt+s
        dialog=$(wait_window "Save Your Zodiac Signs Result ....")
        focus "$dialog"
        type_text "$save_as"
        keys Return
        wait_gone "$dialog"
    fi
    focus "$save"
    keys alt+p
    PRINTS=$((PRINTS + 1))
    wait_job "$PRINTS" >/dev/null
    close_window "$save"
    wait_gone "$save"
}

start_app
main=$(wait_window "Qel Vexora 1.0")
result=$(make_reading "$main")
# A name with a dot still gets the ending, or Open would never show it.
print_reading "$result" "$WORK/Mr. Smith"
saved="$WORK/Mr. Smith.zod"

# The file: four scrambled lines, CR LF each.
[ -f "$saved" ] || fail "no file saved (the dialog adds .zod): $(ls "$WORK")"
[ ! -e "$WORK/Mr. Smith" ] || fail "the file was saved without its ending too"
python3 - "$saved" <<'PY' || fail "saved bytes are wrong: $(od -An -c "$saved" | tr -s ' ')"
import sys
data = open(sys.argv[1], "rb").read()
expected = b"".join(bytes(b + 7 for b in reversed(f.encode())) + b"\r\n" for f in ["Ann", "March", "28", "1980"])
sys.exit(0 if data == expected else 1)
PY

job=$(wait_job 1)
text=$(pdftotext -layout "$job" -)
grep -q "Qel Vexora reading for Ann" <<<"$text" || fail "printed page lacks the reading: ${text:0:300}"
grep -q "ARIES" <<<"$text" || fail "printed page lacks the sign"
grep -q "Born on 28 March 1980" <<<"$text" || fail "printed page lacks the birth date"
cp "$job" "$SHOTS/printed-reading.pdf"

# A new run opens the file with Alt+O and shows the same reading.
kill "$APP_PID"
wait_exit "$APP_PID" >/dev/null
start_app
main=$(wait_window "Qel Vexora 1.0")
focus "$main"
keys alt+o
dialog=$(wait_window "Select the source file")
focus "$dialog"
type_text "$saved"
keys Return
result=$(wait_new_window "Qel Vexora 1.0" "$main")
wait_gone "$main"
print_reading "$result"
job=$(wait_job 2)
text=$(pdftotext -layout "$job" -)
grep -q "Qel Vexora reading for Ann" <<<"$text" || fail "reopened reading is not Ann's: ${text:0:300}"
grep -q "Born on 28 March 1980" <<<"$text" || fail "reopened reading has another date"
grep -q "FLAG OF ARIES" <<<"$text" || fail "reopened reading has another sign"
echo "PASS"
