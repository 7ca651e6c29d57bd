#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# What a screen reader is told over AT-SPI: the main window's entry, lists,
# button and links, a reading's facts (each labelled by its caption) and
# texts, the flag paragraph with its title, the save window's reading, and a
# message box's text.
# Runs its own session bus and accessibility bus, and stops them at the end.
source "$(dirname "$0")/lib.sh"

trap 'stop_a11y || true; cleanup' EXIT
start_xvfb
start_a11y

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
