#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The real binary's command line with no display at all, as over SSH: --help
# and --version answer, a bad option is refused with exit 2, and a start
# without a display ends with one line and exit 1 instead of an abort. Last,
# with DISPLAY still unset, -display names an X server and the program starts
# on it.
source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# run NAME ARGS...: runs the program, keeping its output and exit code.
run() {
    local name="$1"
    shift
    set +e
    timeout "$E2E_PATIENCE" "$QV_APP" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err"
    RC=$?
    set -e
}
show() { echo "--- stdout:"; cat "$WORK/$1.out"; echo "--- stderr:"; cat "$WORK/$1.err"; }
expect_rc() { [ "$RC" = "$2" ] || { show "$1"; fail "$1: exit $RC, wanted $2"; }; }
lines() { wc -l <"$WORK/$1"; }

run help --help
expect_rc help 0
grep -q '^Usage: qel-vexora \[options\] \[FILE\]$' "$WORK/help.out" || { show help; fail "help has no usage line"; }
grep -q -- '--version' "$WORK/help.out" || { show help; fail "help does not list --version"; }
[ ! -s "$WORK/help.err" ] || { show help; fail "help wrote to stderr"; }

run version --version
expect_rc version 0
[ "$(cat "$WORK/version.out")" = "qel-vexora 1.0.0" ] || { show version; fail "version line"; }

for bad in --bogus -z "--help=yes"; do
    run bad "$bad"
    expect_rc bad 2
    [ ! -s "$WORK/bad.out" ] || { show bad; fail "$bad wrote to stdout"; }
    grep -q '^Usage: qel-vexora' "$WORK/bad.err" || { show bad; fail "$bad: no usage line on stderr"; }
    [ "$(lines bad.err)" -le 3 ] || { show bad; fail "$bad: error is not short"; }
done

# Help that cannot be written (standard output closed) is not a success.
set +e
"$QV_APP" --version >&- 2>"$WORK/closed.err"
RC=$?
set -e
[ "$RC" = 1 ] && grep -q "cannot write" "$WORK/closed.err" || fail "--version with stdout closed ended with $RC"

run twofiles a.zod b.zod
expect_rc twofiles 2

# No display named anywhere.
run nodisplay
expect_rc nodisplay 1
[ "$(lines nodisplay.err)" = 1 ] && grep -q "display is needed" "$WORK/nodisplay.err" ||
    { show nodisplay; fail "no display: not one line"; }

# A display that is named but cannot be reached: Qt's own fatal error.
n=$((800 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
DISPLAY=":$n" run unreachable_x
expect_rc unreachable_x 1
[ "$(lines unreachable_x.err)" = 1 ] && grep -q "display is needed" "$WORK/unreachable_x.err" ||
    { show unreachable_x; fail "unreachable X display: not one line"; }
grep -q ":$n" "$WORK/unreachable_x.err" || { show unreachable_x; fail "the line does not name the display"; }
DISPLAY=":$n" run unreachable_file some.zod
expect_rc unreachable_file 1
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="no-such-socket-$n" run unreachable_wayland
expect_rc unreachable_wayland 1
grep -q "display is needed" "$WORK/unreachable_wayland.err" || { show unreachable_wayland; fail "wayland"; }

# Nothing was left behind: no settings, no lock.
[ -z "$(find "$HOME" "$XDG_RUNTIME_DIR" ! -type d -print -quit)" ] ||
    fail "files written without a display: $(find "$HOME" "$XDG_RUNTIME_DIR" ! -type d)"

# -display (and --display, which Qt reads too) in place of DISPLAY: the main
# window comes up on that server. xdotool alone is told where it is.
start_xvfb
x_display="$DISPLAY"
for option in -display --display; do
    step "start with $option $x_display and no DISPLAY"
    env -u DISPLAY -u XDG_SESSION_TYPE "$QV_APP" "$option" "$x_display" >>"$WORK/app.log" 2>&1 &
    pid=$!
    APP_PIDS+=("$pid")
    main=$(wait_window "Qel Vexora 1.0")
    kill -0 "$pid" 2>/dev/null || fail "$option: the program ended"
    [ "$(timeout "$E2E_PATIENCE" xdotool getwindowpid "$main" 2>/dev/null)" = "$pid" ] || fail "$option: the window is not this run's"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    wait_gone "$main"
done
echo "command line without a display: ok"
