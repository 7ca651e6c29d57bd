#!/usr/bin/env bash
# What a screen reader is told over AT-SPI: the main window's entry, lists,
# button and links, a reading's facts (each labelled by its caption) and
# texts, the flag paragraph with its title, the save window's reading, and a
# message box's text.
# Runs its own session bus and accessibility bus, and stops them at the end.
source "$(dirname "$0")/lib.sh"

skip() {
    echo "SKIP: $*"
    exit 77
}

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
    for _ in $(seq 1 100); do
        left=""
        for pid in $LAUNCHER_PID $REGISTRY_PID $A11Y_BUS_PID $SESSION_BUS_PID; do
            running "$pid" && left="$left $pid"
        done
        if [ -z "$left" ]; then
            SESSION_BUS_PID="" LAUNCHER_PID="" A11Y_BUS_PID="" REGISTRY_PID="" # ids may be reused
            return 0
        fi
        sleep 0.02
    done
    for pid in $left; do
        kill -9 "$pid" 2>/dev/null || true
    done
    echo "had to kill -9:$left" >&2
    return 1
}
trap 'stop_a11y || true; cleanup' EXIT

start_xvfb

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
for _ in $(seq 1 250); do
    A11Y_ADDRESS="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)"
    [ -n "$A11Y_ADDRESS" ] && break
    running "$LAUNCHER_PID" || skip "at-spi-bus-launcher ended: $(tail -3 "$WORK/a11y.log" | tr '\n' ' ')"
    sleep 0.02
done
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

# probe MODE ARGS...: the probe's reading, echoed; a mismatch fails the test.
probe() {
    local out rc=0
    out="$("$PY" "$E2E_DIR/atspi_probe.py" "$@" 2>&1)" || rc=$?
    echo "--- probe $1" >&2
    echo "$out" >&2
    [ "$rc" = 0 ] || fail "a screen reader is not told what it needs ($1)"
    PROBED="$out"
}

# click_links: clicks each link label the last probe read; each opens the
# address its description names.
click_links() {
    local x y address
    while read -r x y address; do
        : >"$OPENED"
        xdotool mousemove "$x" "$y" click 1
        wait_opened "$address"
    done < <(sed -n 's/^link \([0-9]*\) \([0-9]*\) \(.*\)$/\1 \2 \3/p' <<<"$PROBED")
    [ -n "$(sed -n '/^link [0-9]/p' <<<"$PROBED")" ] || fail "no link label was read"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_app
main=$(wait_window "Qel Vexora 1.0")
focus "$main"
links=(--link "Visit our discussion forum" --link "Have a web site?|Start a home business")
probe main "$APP_PID" --values January 1 1900 --focused Name "${links[@]}"
click_links

# A reading made with the keyboard; before Return the lists read the date
# chosen and the Find button has the focus.
focus "$main"
enter_birth "Ann" "Ma" 28 1980
keys Tab
probe main "$APP_PID" --values March 28 1980 --focused "Find Vexora" "${links[@]}"
keys Return
result=$(wait_new_window "Qel Vexora 1.0" "$main")
wait_gone "$main"
focus "$result"
probe result "$APP_PID" \
    --fact "Sun Sign" ARIES --fact Element Fire --fact "Ruling Planet" Mars --fact "Lucky Number" 9 \
    --fact "Lucky Color" Red --fact "Lucky Day" Tuesday --fact Compatibility "Leo, Sagittarius" \
    --fact "Birth Stone" Diamond --fact Quality Cardinal \
    --caption "Famous Persons Born Under Your Sign" --caption "Positive Traits" --caption "Negative Traits" \
    --trait "Positive traits" "You are a born pioneer" "as much as your competitive fire." \
    --trait "Negative traits" "Your confidence can tip over" "a moment of thought would have avoided." \
    --picture "The sign of Aries" --tabs "Sun Sign Details" "Vexora Details" --link "Visit our discussion forum" \
    --link "Have a web site?|Start a home business"
click_links

# The flag page: its paragraph is read with the title drawn in its gap.
focus "$result"
keys Tab Tab Tab Right
probe flag "$APP_PID" --title "FLAG OF ARIES" --paragraph "The FLAG OF ARIES is bright scarlet red, the colour of fire \
and blood. Red speaks of bold leadership and boundless energy, and it shows that you are happiest when you are out in \
front and setting the pace. It also warns of impulsiveness, and of a strength that can turn domineering when it is \
not kept in check."

# The save window's reading: its table read row by row, without cell marks.
keys alt+f p
save=$(wait_new_window "Qel Vexora 1.0" "$result")
focus "$save"
probe save "$APP_PID" --row "Sun Sign" ARIES --row Element Fire --row "Lucky Color" Red \
    --row "Famous Persons Born Under Your Sign" "Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, Marlon Brando." \
    "${links[@]}"
close_window "$save"
wait_gone "$save"

# Back, then Find with no name: the message box's text is read.
focus "$result"
keys alt+b
main=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_gone "$result"
focus "$main"
keys Tab Tab Tab Tab Return
box=$(wait_window "Qel Vexora")
probe alert "$APP_PID" "Please Enter Your Name"
focus "$box"
keys Return
wait_gone "$box"
focus "$main" # no window manager hands the focus back
probe main "$APP_PID" --values January 1 1900 --focused Name "${links[@]}"

kill -0 "$APP_PID" || fail "program ended"
stop_a11y || fail "the buses or the registry did not stop when asked"
echo "PASS"
