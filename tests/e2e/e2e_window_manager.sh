#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Under a real window manager, which adds a title bar and borders: each
# window that opens centred is centred with its frame, and so is each message
# box, on its owner or, without one, on the screen. A window the user moved
# stays where it was put.
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
source "$(dirname "$0")/lib.sh"
: "${QV_SETTINGS_TOOL:?}"
XVFB_SCREEN=1024x768x24 start_xvfb
SCREEN_W=1024
SCREEN_H=768

start_window_manager

# frame_of ID: "LEFT TOP WIDTH HEIGHT" of the window with its frame: the
# client's place on the screen widened by the frame extents the manager set.
frame_of() {
    local info x y w h l r t b
    info="$(timeout "$E2E_PATIENCE" xwininfo -id "$1")"
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    # _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    read -r l r t b < <(timeout "$E2E_PATIENCE" xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# wait_framed ID: the manager has framed the window and said how.
wait_framed() {
    step "wait_framed $1"
    framed() { timeout "$E2E_PATIENCE" xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "= [0-9]"; }
    poll "$E2E_PATIENCE" framed "$1" || fail "window $1 has no _NET_FRAME_EXTENTS within $E2E_PATIENCE s"
}

# wait_centred ID NAME [OWNER-ID]: the frame's centre comes to the screen's
# centre, or to the owner frame's centre, within a pixel each way.
wait_centred() {
    local id="$1" name="$2" owner="${3:-}" l t w h cx cy ol ot ow oh deadline
    step "wait_centred $*"
    wait_framed "$id"
    deadline=$((SECONDS + E2E_PATIENCE))
    while ((SECONDS < deadline)); do
        read -r l t w h < <(frame_of "$id")
        if [ -n "$owner" ]; then
            read -r ol ot ow oh < <(frame_of "$owner")
            # Twice the centres' distance, to stay in whole numbers.
            cx=$((2 * l + w - 2 * ol - ow))
            cy=$((2 * t + h - 2 * ot - oh))
        else
            # The space before less the space after: twice the same distance.
            cx=$((l - (SCREEN_W - l - w)))
            cy=$((t - (SCREEN_H - t - h)))
        fi
        ((cx >= -2 && cx <= 2 && cy >= -2 && cy <= 2)) && return 0
        sleep 0.02
    done
    if [ -n "$owner" ]; then
        fail "$name: frame $w x $h at $l,$t is not centred on its owner's frame $ow x $oh at $ol,$ot"
    fi
    fail "$name: frame $w x $h at $l,$t: $t px above, $((SCREEN_H - t - h)) below, $l left, $((SCREEN_W - l - w)) right"
}

# A box with no owner: the update question, asked before the main window.
settings="$XDG_CONFIG_HOME/Orvanti/qel-vexora.conf"
mkdir -p "$(dirname "$settings")"
"$QV_SETTINGS_TOOL" set "$settings" "$(date -d '15 days ago' +%F)"
start_app
box=$(wait_window "Qel Vexora")
wait_centred "$box" "the update question"
screenshot "$box" "wm-update-question"
focus "$box"
keys alt+n
wait_gone "$box"

main=$(wait_window "Qel Vexora 1.0")
wait_centred "$main" "the main window"

# Find with no name: the box is centred on the main window.
focus "$main"
keys alt+f f
box=$(wait_window "Qel Vexora")
wait_centred "$box" "the name box" "$main"
screenshot "$box" "wm-name-box"
focus "$box"
keys Return
wait_gone "$box"

# The user moves the main window: the next box comes over it there, and the
# window stays where it was put.
timeout "$E2E_PATIENCE" xdotool windowmove "$main" 40 30
deadline=$((SECONDS + E2E_PATIENCE))
while ((SECONDS < deadline)); do
    read -r l t _ _ < <(frame_of "$main")
    ((l < 100 && t < 100)) && break
    sleep 0.02
done
((l < 100 && t < 100)) || fail "the main window did not move: $(frame_of "$main")"
moved="$(frame_of "$main")"
focus "$main"
keys alt+f f
box=$(wait_window "Qel Vexora")
wait_centred "$box" "the name box over the moved window" "$main"
[ "$(frame_of "$main")" = "$moved" ] || fail "the main window left the place the user gave it: $moved, now $(frame_of "$main")"
focus "$box"
keys Return
wait_gone "$box"

# The reading: the result window, then the save-and-print window.
focus "$main"
enter_birth "Ann" "Ma" 28 1980
keys Tab Return
result=$(wait_new_window "Qel Vexora 1.0" "$main")
wait_centred "$result" "the result window"
screenshot "$result" "wm-result"
focus "$result"
keys alt+f p
save=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_centred "$save" "the save-and-print window"
close_window "$save"
wait_gone "$save"

# The exit screen, after the user's close of the result window.
close_window "$result"
exitscreen=$(wait_new_window "Qel Vexora 1.0" "$result")
wait_centred "$exitscreen" "the exit screen"
close_window "$exitscreen"
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "program ended with $rc"
echo "PASS"
