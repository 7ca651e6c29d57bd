#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Failures the user is told of, read from the message box as a screen reader
# reads it: a PDF save and a start under a file-size limit (the program lives
# on, keeps what was typed and leaves no scratch files), pages that no
# browser opens (an opener that fails, none on PATH) from a link label, a
# menu entry and the referral form, and an empty saved reading.
# Runs its own session bus and accessibility bus, and stops them at the end.
source "$(dirname "$0")/lib.sh"
: "${QV_MAKER_HOME_ADDRESS:?set by CTest: maker home of this build}"
: "${QV_MAKER_SITE_BASE:?set by CTest: maker site of this build}"
: "${QV_PRODUCT_SITE_BASE:?set by CTest: product site of this build}"

trap 'stop_a11y || true; cleanup' EXIT
start_xvfb
start_a11y
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No print scheduler: Print offers a PDF file in place of a print.
export CUPS_SERVER="$WORK/no-cups.sock"

# told TEXT: the message box that comes up says exactly TEXT; OK closes it.
told() {
    local box
    box=$(wait_window "Qel Vexora")
    probe alert "$APP_PID" "$1"
    focus "$box"
    keys Return
    wait_gone "$box"
}

end_run() {
    kill "$APP_PID" 2>/dev/null || true
    wait_exit "$APP_PID" >/dev/null
}

no_scratch_left() {
    local left
    left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'qel-vexora-*' | head -5)
    [ -z "$left" ] || fail "scratch left in TMPDIR ($1): $left"
}

# The program under a file-size limit of its first argument (KiB blocks, as
# `ulimit -f` counts). Its output reaches the test's log through a pipe,
# which the limit does not cover; exec keeps the program's process id.
cat >"$WORK/limited" <<SCRIPT
#!/usr/bin/env bash
exec > >(exec cat) 2>&1
ulimit -f "\$1" || exit 1
shift
exec "$QV_APP" "\$@"
SCRIPT
# The program with nothing on PATH: no opener, no browser to be found.
mkdir -p "$WORK/nothing"
cat >"$WORK/no-opener" <<SCRIPT
#!/bin/sh
PATH="$WORK/nothing" exec "$QV_APP" "\$@"
SCRIPT
chmod +x "$WORK/limited" "$WORK/no-opener"

step "a PDF save that reaches the file-size limit"
QV_APP="$WORK/limited" start_app 10
save=$(open_print_window)
focus "$save"
keys ctrl+End Return
type_text "Kept words"
keys alt+p
box=$(wait_window "Qel Vexora")
focus "$box"
keys Return # Yes, save it as a PDF file
dialog=$(wait_window "Save the reading as a PDF file")
focus "$dialog"
type_text "$WORK/reading"
keys Return
told "The reading could not be saved to $WORK/reading.pdf.
The PDF file could not be made in full."
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at the file-size limit"
[ ! -e "$WORK/reading.pdf" ] || fail "a PDF was left: $(stat -c %s "$WORK/reading.pdf") bytes"
no_scratch_left "after the failed save"
probe save "$APP_PID" --row "Kept words"
end_run
no_scratch_left "after the end"

step "a start with no room for any file"
QV_APP="$WORK/limited" start_app 0
main=$(wait_window "Qel Vexora 1.0")
focus "$main"
enter_birth "Ann" "Ma" 28 1980
keys Tab Return
result=$(wait_new_window "Qel Vexora 1.0" "$main")
save_through_dialog "$result" "$WORK/ann" >/dev/null
told "The reading could not be saved to $WORK/ann.zod.
File too large"
[ ! -e "$WORK/ann.zod" ] || fail "a saved reading was left"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after the failed save"
end_run

product_encoded=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$QV_PRODUCT_SITE_BASE/")
referral="$QV_MAKER_SITE_BASE/kestra-refer-a-friend.php?taf1=Ann&taf2=ann%40x.example&taf3=Your%20Message%0D%0A&taf4=Bo&taf5=bo%40x.example&taf6=$product_encoded"
# pages_not_opened OPENED-TOO: a link label, a Help menu entry and the
# referral form each say that their page could not be opened, with its
# address; OPENED-TOO says whether the opener saw the address first.
pages_not_opened() {
    local main x y address nag
    main=$(wait_window "Qel Vexora 1.0")
    focus "$main"
    probe main "$APP_PID" --values January 1 1900 --focused Name --link "Visit our discussion forum"
    read -r x y address < <(sed -n 's/^link \([0-9]*\) \([0-9]*\) \(.*\)$/\1 \2 \3/p' <<<"$PROBED")
    [ "$address" = "$QV_MAKER_HOME_ADDRESS" ] || fail "the forum link says it opens '$address'"
    xdotool mousemove "$x" "$y" click 1
    told "The page could not be opened.
$QV_MAKER_HOME_ADDRESS"
    [ "$1" = no ] || wait_opened "$QV_MAKER_HOME_ADDRESS"

    focus "$main"
    keys alt+h o # Online Help
    told "The page could not be opened.
$QV_PRODUCT_SITE_BASE/qel-free-vexora-help.html"
    [ "$1" = no ] || wait_opened "$QV_PRODUCT_SITE_BASE/qel-free-vexora-help.html"

    focus "$main"
    keys alt+f x
    nag=$(wait_new_window "Qel Vexora 1.0" "$main")
    focus "$nag"
    keys Tab Tab Tab
    type_text "Ann"
    keys Tab Tab
    type_text "ann@x.example"
    keys Tab
    type_text "bo@x.example"
    keys Tab
    type_text "Bo"
    keys alt+n
    told "The page could not be opened.
$referral"
    [ "$1" = no ] || wait_opened "$referral"
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
    timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name "^Qel Vexora 1.0\$" | grep -qx "$nag" || fail "the exit screen went"
}

step "an opener that fails"
cat >"$WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$OPENED"
echo "xdg-open: no method available for opening '\$1'" >&2
exit 1
SCRIPT
start_app
pages_not_opened yes
end_run

step "no opener on PATH"
: >"$OPENED"
QV_APP="$WORK/no-opener" start_app
pages_not_opened no
[ ! -s "$OPENED" ] || fail "an opener ran: $(cat "$OPENED")"
end_run

step "an empty saved reading"
: >"$WORK/empty.zod"
start_app "$WORK/empty.zod"
told "Please Check The File."
wait_window "Qel Vexora 1.0" >/dev/null
end_run

stop_a11y || fail "the buses or the registry did not stop when asked"
echo "PASS"
