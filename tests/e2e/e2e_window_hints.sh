#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# What a window manager on X11 is told about the fixed-size windows: no
# maximise button and no maximise action, and a size that cannot change.
source "$(dirname "$0")/lib.sh"
start_xvfb

# check_fixed ID NAME: the window's Motif hints and size hints.
check_fixed() {
    local id="$1" name="$2" motif functions decorations
    motif="$(xprop -id "$id" _MOTIF_WM_HINTS)"
    # flags, functions, decorations, input mode, status
    read -r functions decorations < <(sed 's/.*= //; s/,//g' <<<"$motif" | awk '{print $2, $3}')
    [ -n "$decorations" ] || fail "$name: no Motif hints: $motif"
    (( (functions & 0x10) == 0 )) || fail "$name: the window manager may maximise it ($motif)"
    (( (decorations & 0x40) == 0 )) || fail "$name: it has a maximise button ($motif)"
    local normal min max
    normal="$(xprop -id "$id" WM_NORMAL_HINTS)"
    min="$(sed -n 's/.*minimum size: //p' <<<"$normal")"
    max="$(sed -n 's/.*maximum size: //p' <<<"$normal")"
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "$name: size can change: $normal"
}

start_app
main=$(wait_window "Qel Vexora 1.0")
check_fixed "$main" "main window"

# The exit screen, after the user's close of the main window.
close_window "$main"
exitscreen=$(wait_new_window "Qel Vexora 1.0" "$main")
check_fixed "$exitscreen" "exit screen"
close_window "$exitscreen"
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "program ended with $rc: $(cat "$WORK/app.log")"
echo "window hints: ok"
