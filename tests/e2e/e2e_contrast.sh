#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Every text of every window keeps its contrast under a desktop's real theme:
# Qt's GTK 3 platform theme, first in Adwaita, then in Adwaita dark. Each
# window is pictured and each text it shows (found as a screen reader finds
# it) is measured against its background on the picture. In the dark theme
# a text reaches 4.5:1, or what the light theme gave it where that is less.
# The pictures stay in the screenshots folder, named by theme and window.
source "$(dirname "$0")/lib.sh"

[ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)/platformthemes/libqgtk3.so" ] \
    || skip "Qt's GTK 3 platform theme is not installed (package qt6-gtk-platformtheme)"
command -v convert >/dev/null || skip "ImageMagick's convert is not installed"

trap 'stop_a11y || true; cleanup' EXIT
start_xvfb
start_a11y
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORMTHEME=gtk3

# measure ID WINDOW TEXT: once the window shows TEXT (the start of a text
# only that state of the window has), pictures it and measures its texts.
measure() {
    local id="$1" window="$2" x y out rc=0
    eval "$(timeout "$E2E_PATIENCE" xdotool getwindowgeometry --shell "$id")"
    x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2))
    out="$("$PY" "$E2E_DIR/contrast_probe.py" wait "$APP_PID" "$x" "$y" "$3" 2>&1)" \
        || fail "the $window window did not come up: $out"
    screenshot "$id" "contrast-$variant-$window"
    timeout "$E2E_PATIENCE" import -display "$DISPLAY" -window root -depth 8 "ppm:$WORK/screen.ppm"
    out="$("$PY" "$E2E_DIR/contrast_probe.py" measure "$APP_PID" "$x" "$y" "$WORK/screen.ppm" "$window" \
        "$WORK/$variant.record" ${against:+--against "$against"} 2>&1)" || rc=$?
    echo "--- $variant: $window" >&2
    echo "$out" >&2
    [ "$rc" = 0 ] || fail "texts of the $window window are hard to read in $variant"
}

for variant in light dark; do
    case $variant in
    light) export GTK_THEME=Adwaita against="" ;;
    dark) export GTK_THEME=Adwaita:dark against="$WORK/light.record" ;;
    esac
    start_app
    main=$(wait_window "Qel Vexora 1.0")
    focus "$main"
    measure "$main" main "Find Vexora"

    keys alt+h a
    about=$(wait_new_window "Qel Vexora 1.0" "$main")
    focus "$about"
    measure "$about" about "OK"
    keys Escape
    wait_gone "$about"

    focus "$main"
    enter_birth "Ann" "Ma" 28 1980
    keys Tab Return
    result=$(wait_new_window "Qel Vexora 1.0" "$main")
    wait_gone "$main"
    focus "$result"
    measure "$result" result-facts "ARIES"
    keys Tab Tab Tab Right
    measure "$result" result-flag "The FLAG OF ARIES"

    keys alt+f p
    save=$(wait_new_window "Qel Vexora 1.0" "$result")
    focus "$save"
    measure "$save" save-and-print "Qel Vexora reading for Ann"
    close_window "$save"
    wait_gone "$save"

    close_window "$result"
    exitscreen=$(wait_new_window "Qel Vexora 1.0" "$result")
    focus "$exitscreen"
    measure "$exitscreen" exit-screen "Refer A Friend Now"
    close_window "$exitscreen"
    rc=$(wait_exit "$APP_PID")
    [ "$rc" = 0 ] || fail "exit code $rc"
done
echo "PASS"
