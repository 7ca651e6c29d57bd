#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# In the real save-and-print window: two web addresses typed one key at a
# time (one of them with brackets of its own), then Ctrl+V, Shift+Insert and
# a middle click while the program has emptied the clipboard. The program must answer all along, keep the text,
# open a typed link on a click, and print what was typed.
source "$(dirname "$0")/lib.sh"
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext is not installed"; exit 77; }
start_cups
start_xvfb

start_app
save=$(open_print_window)
focus "$save"

# At the start of the box, where the first line's place is known.
keys ctrl+Home
type_text "www.a.org www.b.org see www.c.example and https://d"
type_text "."
keys Return
kill -0 "$APP_PID" || fail "the program ended while addresses were typed"

# The box emptied the clipboard with every key: paste from nothing.
keys ctrl+v
keys shift+Insert
xdotool mousemove --window "$save" 300 200 click 2
kill -0 "$APP_PID" || fail "the program ended on a paste from an empty clipboard"

# Still answering: a click on the first address opens it.
xdotool mousemove --window "$save" 20 42 click 1
wait_opened "http://www.a.org"

# An address whose brackets are its own, typed before the others, with the
# sentence's full stop after it: a click opens it whole, closing bracket too.
focus "$save"
keys ctrl+Home
type_text "https://example.org/wiki/Aries_(astrology). "
: >"$OPENED"
xdotool mousemove --window "$save" 20 42 click 1
wait_opened "https://example.org/wiki/Aries_(astrology)"

focus "$save"
keys alt+p
job=$(wait_job 1)
text=$(pdftotext -layout "$job" -)
flat=$(tr -s ' \n' '  ' <<<"$text") # the page breaks the long line
grep -qF "https://example.org/wiki/Aries_(astrology). www.a.org www.b.org see www.c.example and https://d." <<<"$flat" \
    || fail "the typed text was not printed whole: ${text:0:300}"
grep -q "Qel Vexora reading for Ann" <<<"$text" || fail "the reading was lost: ${text:0:300}"
close_window "$save"
wait_gone "$save"
kill -0 "$APP_PID" || fail "the program ended"
echo "PASS"
