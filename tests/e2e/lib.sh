# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Shared set-up of the end-to-end tests: a private Xvfb, a temporary HOME, and
# a fake xdg-open first on PATH that records every address the program opens.
set -euo pipefail

: "${QV_APP:?path of the qel-vexora binary}"
E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d /tmp/qv-e2e.XXXXXX)"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export XDG_RUNTIME_DIR="$WORK/run"
# The single-instance lock lives under HOME: one per test.
export TMPDIR="$WORK/tmp"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$WORK/bin" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
OPENED="$WORK/opened.log"
: >"$OPENED"
cat >"$WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$OPENED"
SCRIPT
chmod +x "$WORK/bin/xdg-open"
# The print scheduler and its admin tools live in /usr/sbin, which is not on
# a user's PATH: tests run as a user must find them as root's tests do.
export PATH="$WORK/bin:$PATH:/usr/sbin:/sbin"
unset BROWSER QT_QPA_PLATFORM QT_SCALE_FACTOR SESSION_MANAGER
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus"
export LC_ALL=C.UTF-8
SHOTS="${QV_SHOTS:-$WORK}"
mkdir -p "$SHOTS"

XVFB_PID="" WM_PID=""
declare -a APP_PIDS=()

# How long a wait goes on before it fails. A wait ends as soon as what it
# waits for is there, so only a failing test pays for this; it is generous
# because a loaded machine, or a sanitizer build, is many times slower.
E2E_PATIENCE=${E2E_PATIENCE:-60}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; fails (1) once
# SECONDS of wall time have passed without that.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

cleanup() {
    local pid
    for pid in "${APP_PIDS[@]:-}"; do
        [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
    done
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "${CUPSD_PID:-}" ] && kill "$CUPSD_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
# A command that fails outside a check ends the test (set -e): say which,
# with the program's own output, as fail does.
trap 'status=$?; echo "FAIL: line $LINENO: $BASH_COMMAND ended with $status" >&2
      [ -s "$WORK/app.log" ] && tail -n 80 "$WORK/app.log" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    # The program's own output, which goes with the temporary folder.
    if [ -s "$WORK/app.log" ]; then
        echo "--- program output (last 80 lines) ---" >&2
        tail -n 80 "$WORK/app.log" >&2
        echo "--- end of program output ---" >&2
    fi
    if [ -n "${DISPLAY:-}" ]; then
        timeout "$E2E_PATIENCE" import -display "$DISPLAY" -window root "$SHOTS/failure-$(basename "$0" .sh).png" 2>/dev/null || true
        echo "screen at failure: $SHOTS/failure-$(basename "$0" .sh).png" >&2
    fi
    exit 1
}

# step WHAT: notes a step on stderr, which the test runner shows when a test
# fails or runs out of time, so the last step names where it stopped.
step() {
    echo "[$(date +%T)] $*" >&2
}

start_xvfb() {
    local scale_args=("$@") fifo="$WORK/xvfb-display" display=""
    # Xvfb picks a free display number itself and tells it through -displayfd:
    # a number chosen here could be taken by another test between the check and
    # the start, and xdpyinfo would then answer from that test's server.
    # -noreset: by default the server resets itself whenever its last client
    # leaves, and a program that connects during the reset is turned away
    # ("could not connect to display"), as when a test restarts the program.
    rm -f "$fifo" && mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset "${scale_args[@]}" \
        3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    read -r -t "$E2E_PATIENCE" display <"$fifo" || fail "Xvfb did not start within $E2E_PATIENCE s"
    export DISPLAY=":$display"
    xvfb_answers() {
        timeout "$E2E_PATIENCE" xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb on $DISPLAY ended"
        return 1
    }
    poll "$E2E_PATIENCE" xvfb_answers || fail "Xvfb on $DISPLAY did not answer within $E2E_PATIENCE s"
}

# start_window_manager: openbox on the test's display; it is up once it
# names its check window on the root.
wm_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended: $(cat "$WORK/openbox.log")"
    return 1
}
start_window_manager() {
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    poll "$E2E_PATIENCE" wm_up || fail "openbox did not start within $E2E_PATIENCE s"
}

# start_app [args]: starts the program, remembers its PID in APP_PID. A small
# keeper waits for it and writes its exit code to $WORK/exit.PID, so that
# wait_exit can tell it from any subshell.
start_app() {
    step "start_app $*"
    local started="$WORK/started.$RANDOM$RANDOM" i
    (
        rc=0
        sh -c 'echo $$ >"$1.tmp" && mv "$1.tmp" "$1" && shift && exec "$@"' sh "$started" "$QV_APP" "$@" \
            >>"$WORK/app.log" 2>&1 || rc=$?
        echo "$rc" >"$WORK/exit.$(cat "$started").tmp"
        mv "$WORK/exit.$(cat "$started").tmp" "$WORK/exit.$(cat "$started")"
    ) 2>>"$WORK/app.log" & # a crash's notice goes with the program's output
    poll "$E2E_PATIENCE" test -s "$started" || fail "the program did not start"
    APP_PID=$(cat "$started")
    APP_PIDS+=("$APP_PID")
}

# wait_window TITLE: prints the id of a visible window with exactly that title.
wait_window() {
    step "wait_window $*"
    local title="$1" id=""
    shown_titled() {
        id="$(timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | head -n1 || true)"
        [ -n "$id" ]
    }
    poll "$E2E_PATIENCE" shown_titled "$title" || fail "no window titled '$title' within $E2E_PATIENCE s"
    echo "$id"
}

# wait_new_window TITLE OLD-ID: a visible window with that title other than OLD-ID.
wait_new_window() {
    step "wait_new_window $*"
    local title="$1" old="$2" id=""
    shown_other() {
        id="$(timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | grep -vx "$2" | head -n1 || true)"
        [ -n "$id" ]
    }
    poll "$E2E_PATIENCE" shown_other "$title" "$old" || fail "no new window titled '$title' within $E2E_PATIENCE s"
    echo "$id"
}

# wait_gone ID: the window is no longer shown.
wait_gone() {
    step "wait_gone $*"
    not_shown() { ! timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name "" 2>/dev/null | grep -qx "$1"; }
    poll "$E2E_PATIENCE" not_shown "$1" || fail "window $1 still shown after $E2E_PATIENCE s"
}

count_windows() {
    timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# wait_exit PID: prints the exit code of a program started by start_app.
wait_exit() {
    step "wait_exit $*"
    poll "$E2E_PATIENCE" test -f "$WORK/exit.$1" || fail "process $1 still running after $E2E_PATIENCE s"
    cat "$WORK/exit.$1"
}

# focus ID: gives the window the keyboard focus and waits until it has it.
focus() {
    step "focus $*"
    has_focus() {
        timeout "$E2E_PATIENCE" xdotool windowfocus "$1" 2>/dev/null || true
        [ "$(timeout "$E2E_PATIENCE" xdotool getwindowfocus 2>/dev/null)" = "$1" ]
    }
    poll "$E2E_PATIENCE" has_focus "$1" || fail "window $1 did not take the focus within $E2E_PATIENCE s"
}

# keys KEY...: presses keys in the focused window. X delivers them in order and
# the program handles them in order, so no pause is needed between them; what
# a key brings about is waited for by the caller (a window, a focus, a file).
keys() {
    step "keys $*"
    timeout "$E2E_PATIENCE" xdotool key --clearmodifiers --delay 20 "$@"
}

# type_text TEXT: types one key at a time, in order.
type_text() {
    step "type_text $*"
    timeout "$E2E_PATIENCE" xdotool type --delay 20 "$1"
}

# pick_entry INDEX: makes entry INDEX (from 0) of the focused list current by
# Home and Down, not by typing its text, which the list times.
pick_entry() {
    keys Home
    [ "$1" -gt 0 ] && timeout "$E2E_PATIENCE" xdotool key --clearmodifiers --delay 5 --repeat "$1" Down
    return 0
}

# month_index KEYS: the first month (from 0) whose name starts with KEYS.
month_index() {
    local i=0 month
    for month in January February March April May June July August September October November December; do
        if [[ "${month,,}" == "${1,,}"* ]]; then
            echo "$i"
            return 0
        fi
        i=$((i + 1))
    done
    fail "no month starts with '$1'"
}

# enter_birth NAME MONTH-KEYS DAY YEAR: fills the focused main window's entries,
# leaving the focus on the year list. MONTH-KEYS are the first letters of the month.
enter_birth() {
    local month
    month=$(month_index "$2")
    type_text "$1"
    keys Tab
    pick_entry "$month"
    keys Tab
    pick_entry $(($3 - 1))
    keys Tab
    pick_entry $(($4 - 1900))
}

# click_at WINDOW X Y: a left click at a point of the window, in pixels.
click_at() {
    timeout "$E2E_PATIENCE" xdotool mousemove --window "$1" "$2" "$3" click 1
}

# close_window ID: what a window manager's close box sends; the caller waits
# for what the close brings about.
close_window() {
    step "close $1"
    timeout "$E2E_PATIENCE" python3 "$E2E_DIR/xclose.py" "$1"
}

# screenshot ID NAME: once the window's picture has settled (two captures alike).
screenshot() {
    step "screenshot $*"
    local shot="$SHOTS/$2.png" previous="" current i
    for i in $(seq 1 50); do
        timeout "$E2E_PATIENCE" import -display "$DISPLAY" -window "$1" "$shot.tmp.png" 2>/dev/null || continue
        current=$(md5sum <"$shot.tmp.png")
        [ "$current" = "$previous" ] && break
        previous="$current"
        sleep 0.05
    done
    mv -f "$shot.tmp.png" "$shot"
}

# size_of ID: "WIDTHxHEIGHT" of a window.
size_of() {
    timeout "$E2E_PATIENCE" xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'
}

# wait_size ID WIDTHxHEIGHT: the window has that size (a pattern: "976x*").
wait_size() {
    # shellcheck disable=SC2053 # the size is a pattern
    sized() { [[ "$(size_of "$1")" == $2 ]]; }
    poll "$E2E_PATIENCE" sized "$1" "$2" || fail "window $1 is $(size_of "$1"), not $2"
}

# wait_log TEXT: the programs' output holds TEXT (a fixed string).
wait_log() {
    step "wait_log $*"
    poll "$E2E_PATIENCE" grep -qF -- "$1" "$WORK/app.log" || fail "the programs did not say '$1'"
}

# wait_file PATH WHAT: the program has written PATH. A save is finished some
# moment after its dialog has gone; files are written whole and then renamed.
wait_file() {
    step "wait_file $*"
    poll "$E2E_PATIENCE" test -s "$1" || fail "$2: no $1 within $E2E_PATIENCE s; there are: $(ls "$(dirname "$1")")"
}

wait_opened() {
    step "wait_opened $*"
    poll "$E2E_PATIENCE" grep -qxF -- "$1" "$OPENED" || fail "expected '$1' to be opened; opened: $(tr '\n' ' ' <"$OPENED")"
}

# start_cups [capture|failing|none]: a private CUPS scheduler on a socket of
# the test's own, with one raw queue (made the default) whose backend keeps
# every job in $JOBS; "failing" gives the queue a backend that fails every
# job, "none" adds no queue. Returns 77 (skip) when the scheduler cannot run.
CUPSD_PID=""
start_cups() {
    local mode="${1:-capture}"
    [ -x /usr/sbin/cupsd ] || { echo "SKIP: cupsd is not installed"; exit 77; }
    local c="$WORK/cups" d
    JOBS="$WORK/jobs"
    mkdir -p "$c/root" "$c/lib/backend" "$c/spool" "$c/tmp" "$c/state" "$c/cache" "$c/log" "$JOBS"
    for d in cgi-bin daemon driver filter monitor notifier; do
        [ -e "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$c/lib/$d"
    done
    install -m 700 "$E2E_DIR/cups-capture-backend" "$c/lib/backend/qvcapture"
    printf '#!/bin/sh\n[ $# -eq 0 ] && exit 0\necho "ERROR: the test printer is out of order" >&2\nexit 1\n' >"$c/lib/backend/qvfail"
    chmod 700 "$c/lib/backend/qvfail"
    chmod 755 "$WORK" "$c" "$c/lib" "$c/lib/backend"
    chmod 777 "$JOBS"
    cat >"$c/root/cups-files.conf" <<CONF
ServerRoot $c/root
ServerBin $c/lib
DataDir /usr/share/cups
RequestRoot $c/spool
TempDir $c/tmp
StateDir $c/state
CacheDir $c/cache
AccessLog $c/log/access_log
ErrorLog $c/log/error_log
PageLog $c/log/page_log
FileDevice No
Sandboxing Relaxed
CONF
    cat >"$c/root/cupsd.conf" <<CONF
Listen $c/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
    /usr/sbin/cupsd -f -c "$c/root/cupsd.conf" -s "$c/root/cups-files.conf" >"$c/log/cupsd.out" 2>&1 &
    CUPSD_PID=$!
    export CUPS_SERVER="$c/cups.sock"
    scheduler_runs() {
        lpstat -r 2>/dev/null | grep -q "scheduler is running" && return 0
        if ! kill -0 "$CUPSD_PID" 2>/dev/null; then
            echo "SKIP: cupsd cannot run here: $(cat "$c/log/cupsd.out" "$c/log/error_log" 2>/dev/null | tail -3)"
            exit 77
        fi
        return 1
    }
    poll "$E2E_PATIENCE" scheduler_runs || fail "the print scheduler did not answer within $E2E_PATIENCE s"
    case "$mode" in
    none) return 0 ;;
    failing) lpadmin -p QVCapture -E -v "qvfail:/" -m raw 2>/dev/null || fail "could not add the test printer" ;;
    *) lpadmin -p QVCapture -E -v "qvcapture:$JOBS" -m raw 2>/dev/null || fail "could not add the test printer" ;;
    esac
    lpadmin -d QVCapture || fail "could not make the test printer the default"
}

# wait_job N: prints the path of the Nth captured print job.
wait_job() {
    step "wait_job $*"
    local n="$1"
    jobs_arrived() { [ "$(ls "$JOBS"/job-*.pdf 2>/dev/null | wc -l || true)" -ge "$1" ]; }
    if poll "$E2E_PATIENCE" jobs_arrived "$n"; then
        ls -tr "$JOBS"/job-*.pdf | sed -n "${n}p"
        return 0
    fi
    fail "print job $n did not arrive; queue: $(lpstat -o 2>&1 | tr '\n' ' '); done: $(lpstat -W completed -o 2>&1 | tr '\n' ' '); scheduler: $(tail -5 "$WORK/cups/log/error_log" 2>/dev/null | tr '\n' ' ')"
}

# Saved readings for the hand-over tests.
# write_reading PATH NAME MONTH DAY YEAR: a saved reading as the program writes it.
write_reading() {
    python3 - "$@" <<'PY'
import sys
path, *fields = sys.argv[1:]
with open(path, "wb") as f:
    for field in fields:
        f.write(bytes(b + 7 for b in reversed(field.encode("cp1252"))) + b"\r\n")
PY
}

# save_through_dialog RESULT-ID PATH: File > Print > Save on the reading on
# display, PATH typed into the dialog and Return; prints the save-and-print
# window's id. What the save brings about is the caller's to wait for.
save_through_dialog() {
    local result="$1" save dialog
    focus "$result"
    keys alt+f p
    save=$(wait_new_window "Qel Vexora 1.0" "$result")
    focus "$save"
    keys alt+s
    dialog=$(wait_window "Save Your Zodiac Signs Result ....")
    focus "$dialog"
    type_text "$2"
    keys Return
    echo "$save"
}

# saved_as RESULT-ID PATH: saves the reading on display through File > Print > Save.
saved_as() {
    local save
    save=$(save_through_dialog "$1" "$2")
    wait_file "$2.zod" "the reading was not saved"
    close_window "$save"
    wait_gone "$save"
}

# wait_result_window: the id of the result window (592 pixels wide; the main
# window is 488), once it is the only window of the program on screen.
wait_result_window() {
    local id=""
    result_alone() {
        [ "$(count_windows "Qel Vexora 1.0")" = 1 ] || return 1
        id=$(timeout "$E2E_PATIENCE" xdotool search --onlyvisible --name '^Qel Vexora 1.0$' 2>/dev/null | head -n1)
        [[ -n "$id" && "$(size_of "$id")" == 592x* ]]
    }
    poll "$E2E_PATIENCE" result_alone || fail "no result window alone on screen within $E2E_PATIENCE s"
    echo "$id"
}

# open_print_window: the just started program up to its save-and-print window; prints its id.
open_print_window() {
    local main result
    main=$(wait_window "Qel Vexora 1.0")
    focus "$main"
    enter_birth "Ann" "Ma" 28 1980
    keys Tab Return
    result=$(wait_new_window "Qel Vexora 1.0" "$main")
    focus "$result"
    keys alt+f p
    wait_new_window "Qel Vexora 1.0" "$result"
}

# skip REASON: the test cannot run here; the runner reports it as skipped.
skip() {
    echo "SKIP: $*"
    exit 77
}

SESSION_BUS_PID="" LAUNCHER_PID="" A11Y_BUS_PID="" REGISTRY_PID=""

running() {
    local state
    state="$(ps -o stat= -p "$1" 2>/dev/null || true)"
    [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

# Stops the buses and the registry this test started; each by its own id.
stop_a11y() {
    local pid left
    for pid in $LAUNCHER_PID $REGISTRY_PID $A11Y_BUS_PID $SESSION_BUS_PID; do
        kill "$pid" 2>/dev/null || true
    done
    none_left() {
        left=""
        for pid in $LAUNCHER_PID $REGISTRY_PID $A11Y_BUS_PID $SESSION_BUS_PID; do
            running "$pid" && left="$left $pid"
        done
        [ -z "$left" ]
    }
    if poll "$E2E_PATIENCE" none_left; then
        SESSION_BUS_PID="" LAUNCHER_PID="" A11Y_BUS_PID="" REGISTRY_PID="" # ids may be reused
        return 0
    fi
    for pid in $left; do
        kill -9 "$pid" 2>/dev/null || true
    done
    echo "had to kill -9:$left" >&2
    return 1
}

# start_a11y: a session bus of the test's own and an accessibility bus with
# its registry, as a desktop with a screen reader has; exports PY, the
# Python that has pyatspi. Skips the test where they cannot run. The caller
# stops them with stop_a11y before its cleanup.
start_a11y() {
    local candidate bus_out ready
    # pyatspi comes from the system's packages, not from another Python on PATH.
    PY=""
    for candidate in /usr/bin/python3 python3; do
        if command -v "$candidate" >/dev/null && "$candidate" -c "import pyatspi" 2>/dev/null; then
            PY="$candidate"
            break
        fi
    done
    [ -n "$PY" ] || skip "python3 cannot import pyatspi: $(python3 -c 'import pyatspi' 2>&1 | tail -1)"
    command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
    command -v dbus-send >/dev/null || skip "dbus-send is not installed"
    LAUNCHER=""
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && LAUNCHER="$candidate" && break
    done
    [ -n "$LAUNCHER" ] || skip "at-spi-bus-launcher not found (package at-spi2-core)"

    # A session bus of the test's own, with no services to start on demand, so
    # that everything on it was started here.
    cat >"$WORK/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    bus_out="$(dbus-daemon --config-file="$WORK/session.conf" --fork --print-address=1 --print-pid=1 2>"$WORK/dbus.log")" \
        || skip "dbus-daemon cannot start: $(tail -1 "$WORK/dbus.log")"
    DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus_out")"
    export DBUS_SESSION_BUS_ADDRESS
    SESSION_BUS_PID="$(sed -n 2p <<<"$bus_out")"
    export GSETTINGS_BACKEND=memory # nothing asks for dconf on the bus

    "$LAUNCHER" --launch-immediately --a11y=1 >"$WORK/a11y.log" 2>&1 &
    LAUNCHER_PID=$!
    A11Y_ADDRESS=""
    a11y_bus_up() {
        A11Y_ADDRESS="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)"
        [ -n "$A11Y_ADDRESS" ] && return 0
        running "$LAUNCHER_PID" || skip "at-spi-bus-launcher ended: $(tail -3 "$WORK/a11y.log" | tr '\n' ' ')"
        return 1
    }
    poll "$E2E_PATIENCE" a11y_bus_up || true
    [ -n "$A11Y_ADDRESS" ] || skip "the accessibility bus did not come up: $(tail -3 "$WORK/a11y.log" | tr '\n' ' ')"
    A11Y_BUS_PID="$(ps -o pid= --ppid "$LAUNCHER_PID" | tr -d ' ' | head -n1)"
    [ -n "$A11Y_BUS_PID" ] || fail "at-spi-bus-launcher runs no bus of its own"
    ready="$("$PY" "$E2E_DIR/atspi_probe.py" ready 2>&1)" || skip "$ready"
    echo "$ready"
    REGISTRY_PID="$(dbus-send --bus="$A11Y_ADDRESS" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry \
        2>/dev/null | awk '{print $2}' || true)"
    [[ "$REGISTRY_PID" =~ ^[0-9]+$ ]] || fail "the AT-SPI registry answered but has no process id"
    echo "session bus $SESSION_BUS_PID, bus launcher $LAUNCHER_PID, accessibility bus $A11Y_BUS_PID, registry $REGISTRY_PID"
}

# probe MODE ARGS...: the probe's reading, echoed; a mismatch fails the test.
probe() {
    local out rc=0
    out="$("$PY" "$E2E_DIR/atspi_probe.py" "$@" 2>&1)" || rc=$?
    echo "--- probe $1" >&2
    echo "$out" >&2
    [ "$rc" = 0 ] || fail "a screen reader is not told what it needs ($1)"
    PROBED="$out"
}
