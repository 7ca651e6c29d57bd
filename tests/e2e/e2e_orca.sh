#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# What a blind user hears. The screen reader itself (Orca, with its speech
# server and an espeak-ng voice, sent to a silent sound device) runs on a
# private session and accessibility bus under a window manager, and keys are
# pressed as such a user presses them. Every check is on what the screen
# reader says, read from its debug file: each list's name and entry, on the
# focus and on every change; the sign when the reading opens and the flag
# when its page is chosen; the facts, then the traits, in its screen review;
# the save window's text; About, the alert, the exit screen's form, the update
# question; the lists in German. What it said is kept beside the screenshots
# as orca-transcript.txt, and its whole debug file too when the test fails.
command -v orca >/dev/null || { echo "SKIP: orca is not installed"; exit 77; }
command -v speech-dispatcher >/dev/null || { echo "SKIP: speech-dispatcher is not installed"; exit 77; }
command -v espeak-ng >/dev/null || { echo "SKIP: espeak-ng is not installed"; exit 77; }
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
source "$(dirname "$0")/lib.sh"
: "${QV_SETTINGS_TOOL:?}"

HEARD="$WORK/orca-debug.log"
TRANSCRIPT="$SHOTS/orca-transcript.txt"
ORCA_PID="" RELAY_PID="" ORCA_IN_NAMESPACE=""

# keep_transcript: what the screen reader said, one utterance a line, for a
# person to read; on a failure its whole debug file as well.
keep_transcript() {
    local status=$1
    [ -s "$HEARD" ] || return 0
    python3 "$E2E_DIR/orca_heard.py" list "$HEARD" >"$TRANSCRIPT" 2>/dev/null || true
    if [ "$status" != 0 ]; then
        cp "$HEARD" "$SHOTS/failure-e2e_orca-debug.log" 2>/dev/null || true
        echo "what the screen reader said: $TRANSCRIPT; its debug file: $SHOTS/failure-e2e_orca-debug.log" >&2
    fi
}

# The stops run in the exit trap, under set -e: none may fail.
# none_alive PID...: none of these processes runs any more.
none_alive() {
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && return 1
    done
    return 0
}

stop_orca() {
    local pid
    if [ -n "$ORCA_IN_NAMESPACE" ]; then
        # unshare waits out a TERM; killed, it takes its namespace with it.
        [ -z "$ORCA_PID" ] || kill -KILL "$ORCA_PID" 2>/dev/null || true
    else
        # The speech server and the screen reader, each by its id, waited
        # for: a screen reader started next refuses to run beside one still
        # ending.
        local pids
        pids="$(cat "$WORK/orca.pids" 2>/dev/null) $ORCA_PID"
        for pid in $pids; do
            kill "$pid" 2>/dev/null || true
        done
        poll "$E2E_PATIENCE" none_alive $pids || for pid in $pids; do
            kill -KILL "$pid" 2>/dev/null || true
        done
    fi
    [ -z "$ORCA_PID" ] || wait "$ORCA_PID" 2>/dev/null || true
    [ -z "$RELAY_PID" ] || kill "$RELAY_PID" 2>/dev/null || true
    [ -z "$RELAY_PID" ] || wait "$RELAY_PID" 2>/dev/null || true
    ORCA_PID="" RELAY_PID=""
}

trap 'status=$?; stop_orca; stop_a11y || true; keep_transcript $status; cleanup' EXIT

# heard_count: how many utterances so far; HEARD_FROM marks where the next
# hear begins.
heard_count() {
    python3 "$E2E_DIR/orca_heard.py" count "$HEARD"
}
HEARD_FROM=0

# hear PATTERN [SECONDS]: waits until the screen reader says something that
# PATTERN (a regular expression, case-insensitive) finds, at HEARD_FROM or
# later; HEARD_INDEX and HEARD_TEXT are set to it and HEARD_FROM moves past
# it, so that a row of hears checks an order.
hear() {
    step "hear $1"
    local out
    out="$(python3 "$E2E_DIR/orca_heard.py" wait "$HEARD" "$HEARD_FROM" "$1" "${2:-$E2E_PATIENCE}")" \
        || fail "the screen reader did not say /$1/. $out"
    HEARD_INDEX=${out%%$'\t'*}
    HEARD_TEXT=${out#*$'\t'}
    HEARD_FROM=$((HEARD_INDEX + 1))
}

# said_since INDEX: what was said from INDEX up to the last hear, one a line.
said_since() {
    python3 "$E2E_DIR/orca_heard.py" list "$HEARD" "$1" "$HEARD_FROM" | cut -f2-
}

# press KEY...: what comes after is heard from now on.
press() {
    HEARD_FROM=$(heard_count)
    keys "$@"
}

# chord MODIFIER KEY PATTERN: KEY with MODIFIER held until PATTERN is heard.
# The screen reader sees every key before the program does, and the program
# waits for it only briefly: a chord typed in one go can reach the program
# with the modifier already let go. For the same reason a busy screen reader
# may take a key only after the window that key opened or closed has come;
# it then says the new window, but takes its focus without saying it: the
# focus is checked by moving on from it with Tab.
chord() {
    HEARD_FROM=$(heard_count)
    timeout "$E2E_PATIENCE" xdotool keydown --clearmodifiers "$1"
    hear "$(sed 's/_[LR]$//' <<<"$1")"
    timeout "$E2E_PATIENCE" xdotool key "$2"
    hear "$3"
    timeout "$E2E_PATIENCE" xdotool keyup "$1"
}

# said_once TEXT FROM: TEXT (a word) was said once since FROM, not twice.
said_once() {
    local n
    n=$(said_since "$2" | grep -oiw -- "$1" | wc -l)
    [ "$n" = 1 ] || fail "'$1' was said $n times: $(said_since "$2" | tr '\n' '|')"
}

# with_it PATTERN: PATTERN is heard in what was heard last or after it: one
# release says a list's name and entry in one breath, another in two.
with_it() {
    HEARD_FROM=$HEARD_INDEX
    hear "$1"
}

# choose KEY ENTRY: a key in the focused list says the entry it chooses.
choose() {
    press "$1"
    hear "^$2\.?\$"
}

# start_orca: the speech server, speaking to ALSA's null device, then the
# screen reader with its debug file, on this test's buses.
start_orca() {
    step "start_orca"
    HEARD_FROM=$(heard_count)
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" "$WORK/speechd-log"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 1
LogDir "$WORK/speechd-log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
    # The screen reader's own defaults, but no braille display to look for.
    cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<CONF
{"general": {}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": false}}}
CONF
    # A speech server or terminal of an earlier start is not waited for.
    rm -f "$WORK/orca-terminal" "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
    python3 "$E2E_DIR/orca_heard.py" relay "$HEARD" >"$WORK/orca-terminal" &
    RELAY_PID=$!
    poll "$E2E_PATIENCE" test -s "$WORK/orca-terminal" || fail "no terminal for the screen reader's debug file"
    # Orca starts only when no other Orca of the same user runs (and with
    # --replace it ends them all): in a process namespace of its own it sees
    # none and ends none. Without one it may only run alone.
    # Its own /proc is mounted over a private copy of the one it finds, which
    # may be a chroot's, where unshare --mount-proc cannot make / private.
    local namespace=(unshare --pid --fork --mount --propagation unchanged --kill-child
        sh -c 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"' sh)
    if "${namespace[@]}" true 2>/dev/null; then
        ORCA_IN_NAMESPACE=1
    else
        namespace=()
        pgrep -u "$(id -u)" -x orca >/dev/null && skip "another Orca of this user runs, and Orca runs alone"
    fi
    # The speech server is started and ready before the screen reader, which
    # would otherwise start it itself and, on a busy machine, take the wait
    # for a hang. The screen reader is not the namespace's first process,
    # which signals cannot end.
    "${namespace[@]}" sh -c '
        speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path default &
        echo $! >"$2"
        while [ ! -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; do
            kill -0 $! 2>/dev/null || { echo "speech-dispatcher ended"; exit 1; }
            sleep 0.05
        done
        orca --debug-file="$1" &
        echo $! >>"$2"
        wait $!' sh "$(cat "$WORK/orca-terminal")" "$WORK/orca.pids" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    hear "screen reader on" $((2 * E2E_PATIENCE))
}

start_xvfb
start_window_manager
start_a11y
start_orca

# A reading made with the keyboard alone: Ann, born on 31 March 1900.
start_app
wait_window "Qel Vexora 1.0" >/dev/null
hear "^Name text"
type_text "Ann"

# Each list says its name and entry once when it takes the focus, and the
# new entry on every change: arrows, Home, End, a typed letter.
press Tab
from=$HEARD_FROM
hear "Birth month"
with_it "\bJanuary\b"
said_once January "$from"
said_once month "$from"
choose End December
choose Home January
choose m March
choose Down April
choose Up March

press Tab
from=$HEARD_FROM
hear "Birth day"
with_it "\b1\b"
said_once day "$from"
choose End 31

# The year does not change the sign: the first one stays.
press Tab
from=$HEARD_FROM
hear "Birth year"
with_it "\b1900\b"
said_once 1900 "$from"
choose End 2050
choose Home 1900

# The answer is heard when the reading opens, with no further key; the
# focus is on Back, as the window opens.
press Tab
hear "Find Vexora (push )?button"
press Return
hear "Your sun sign is Aries"
press Tab
hear "Negative traits"
chord Shift_L Tab "^Back (push )?button"

# The screen review reads the page as it shows, line by line: each fact with
# its caption, then the traits' headings and texts, positive first.
press KP_Subtract
hear "entering flat review"
hear "." # where the review starts: the focus
press KP_Insert+KP_Home
hear "^File Help Donate" # the menu bar, at the top
review=("$HEARD_TEXT")
for _ in $(seq 1 30); do
    press KP_Page_Up
    hear "."
    review+=("$HEARD_TEXT")
    [[ "$HEARD_TEXT" == *"Exit Back" ]] && break
done
printf '%s\n' "${review[@]}" >"$WORK/review.txt"
python3 - "$WORK/review.txt" <<'CHECK' || fail "the screen review reads the page out of order: $(tr '\n' '|' <"$WORK/review.txt")"
import sys
lines = open(sys.argv[1]).read().splitlines()
order = ["Sun Sign ARIES", "Element Fire", "Ruling Planet Mars", "Lucky Number 9", "Lucky Color Red",
         "Lucky Day Tuesday", "Compatibility Leo, Sagittarius", "Birth Stone Diamond", "Quality Cardinal",
         "Famous Persons Born Under Your Sign Vincent van Gogh", "Positive Traits Negative Traits"]
at = [next((i for i, line in enumerate(lines) if line.startswith(want)), None) for want in order]
print(dict(zip(order, at)))
assert None not in at and at == sorted(at), "facts and headings out of order"
traits = next(i for i, line in enumerate(lines) if "You are a born pioneer" in line)
assert traits > at[-1], "the traits come before their headings"
line = lines[traits]
assert line.index("You are a born pioneer") < line.index("Your confidence can tip over"), "negative before positive"
CHECK
press KP_Subtract
hear "leaving flat review"

# The flag page, when it is chosen, says the flag.
press Tab
hear "Negative traits"
press Tab
hear "Positive traits"
press Tab
hear "^Sun Sign Details.*page tab"
press Right
hear "Your zodiac flag: FLAG OF ARIES"
press Left
hear "Your sun sign is Aries"

# The save-and-print window reads its text; its links are links.
chord Alt_L f "^Print"
press Return
hear "^Qel Vexora 1\.0 dialog"
press Tab
hear "^Print (push )?button"
chord Shift_L Tab "^Reading text"
hear "Qel Vexora reading for Ann"
# The review's keys, should one reach the program, do nothing on a button.
press Tab
hear "^Print (push )?button"
press KP_Subtract
hear "entering flat review"
hear "."
press KP_Insert+KP_Home
hear "Visit our discussion forum"
press KP_Insert+KP_Begin
hear "Visit our discussion forum.*\blink\b"
press KP_Subtract
hear "leaving flat review"
HEARD_FROM=$(heard_count)
close_window "$(timeout "$E2E_PATIENCE" xdotool getactivewindow)"
hear "Your sun sign is Aries"

# About says its text when it opens.
chord Alt_L h "Online Help"
press a
hear "Qel Vexora 1\.0 dialog Qel Vexora relates each sign of the zodiac to colour psychology"
press Return
hear "Your sun sign is Aries"

# Back, then Find with no name: the alert is read with its text.
chord Alt_L b "^Qel Vexora 1\.0"
press Tab
hear "Birth month"
press Tab Tab Tab
hear "Find Vexora (push )?button"
press Return
hear "alert Qel Vexora"
hear "Please Enter Your Name"
press Return
hear "^Qel Vexora 1\.0"
press Tab
hear "Birth month"

# The exit screen's form names each field as the focus reaches it.
HEARD_FROM=$(heard_count)
close_window "$(timeout "$E2E_PATIENCE" xdotool getactivewindow)"
hear "^Exit (push )?button"
for field in "Visit our web site" "Qel Vexora image" "Your Name text" "Refer A Friend Now (push )?button" \
    "Your Email Address text" "Friend's Email Address text" "Friend's Name text" "Your Message text"; do
    press Tab
    hear "^$field"
done
close_window "$(timeout "$E2E_PATIENCE" xdotool getactivewindow)"
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"

# A program started again soon after it ended may go unheard: Orca 48 keeps,
# for a minute, which of its objects have died, by their addresses in its own
# memory, and takes new objects at a reused address for dead. A user who
# starts the program again meets that; the test starts a new screen reader.
stop_orca
start_orca

# The update question says its text when it comes.
"$QV_SETTINGS_TOOL" set "$XDG_CONFIG_HOME/Orvanti/qel-vexora.conf" "$(date -d '15 days ago' +%F)"
start_app
hear "There maybe an update to this software available"
with_it "Do you want to check for an update"
press Escape
hear "^Qel Vexora 1\.0"
press Tab
hear "Birth month"
close_window "$(timeout "$E2E_PATIENCE" xdotool getactivewindow)"
hear "^Exit (push )?button"
close_window "$(timeout "$E2E_PATIENCE" xdotool getactivewindow)"
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"

# In German the lists say German names and entries.
if command -v localedef >/dev/null && [ -d /usr/share/i18n/locales ]; then
    # The German locale is made for the program alone: the screen reader and
    # its speech server keep the locales of the system.
    locales="$WORK/locales"
    mkdir -p "$locales"
    localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>"$WORK/localedef.log" \
        || fail "localedef could not make de_DE.UTF-8: $(tail -2 "$WORK/localedef.log")"
    stop_orca
    start_orca
    LOCPATH="$locales" LC_ALL=de_DE.UTF-8 start_app
    hear "^Name text"
    press Tab
    from=$HEARD_FROM
    hear "Geburtsmonat"
    with_it "\bJanuar\b"
    said_once Januar "$from"
    choose m März
    close_window "$(timeout "$E2E_PATIENCE" xdotool getactivewindow)"
    hear "^(Beenden|Exit) (push )?button"
    close_window "$(timeout "$E2E_PATIENCE" xdotool getactivewindow)"
    rc=$(wait_exit "$APP_PID")
    [ "$rc" = 0 ] || fail "exit code $rc"
else
    echo "German not heard: localedef or the locale sources are missing"
fi

stop_orca
stop_a11y || fail "the buses or the registry did not stop when asked"
echo "PASS"
