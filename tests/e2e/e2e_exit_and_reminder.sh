#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The fortnightly update reminder at start-up, the exit screen, and the
# refer-a-friend address it opens.
source "$(dirname "$0")/lib.sh"
: "${QV_MAKER_SITE_BASE:?set by CTest: maker site of this build}"
: "${QV_PRODUCT_SITE_BASE:?set by CTest: product site of this build}"
# Every byte but letters, digits and -._~ percent-encoded, as the program sends values.
product_encoded=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$QV_PRODUCT_SITE_BASE/")
: "${QV_SETTINGS_TOOL:?}"
start_xvfb
settings="$XDG_CONFIG_HOME/Orvanti/qel-vexora.conf"
today=$(date +%F)

# First start: the date is stored, nothing is asked.
start_app
main=$(wait_window "Qel Vexora 1.0")
# The reminder asks before the main window is made: with the window up, any question would be too.
[ "$(count_windows "Qel Vexora")" = 0 ] || fail "the first start asked something"
[ "$("$QV_SETTINGS_TOOL" get "$settings")" = "$today" ] || fail "first start did not store today"
grep -q "Duration" "$settings" && fail "the key is stored in the clear"
grep -q "$today" "$settings" && fail "the date is stored in the clear"

# A user's close shows the exit screen; the program runs until it closes.
close_window "$main"
nag=$(wait_new_window "Qel Vexora 1.0" "$main")
kill -0 "$APP_PID" || fail "the program ended with the main window"
screenshot "$nag" "exit-screen"
close_window "$nag"
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"

# Fifteen days later the start asks first, before any main window; Yes opens the download page.
"$QV_SETTINGS_TOOL" set "$settings" "$(date -d '15 days ago' +%F)"
start_app
box=$(wait_window "Qel Vexora")
[ "$(count_windows "Qel Vexora 1.0")" = 0 ] || fail "the main window came before the question"
screenshot "$box" "update-question"
focus "$box"
keys Return
wait_opened "$QV_PRODUCT_SITE_BASE/download-qel-free-vexora.html"
main=$(wait_window "Qel Vexora 1.0")
[ "$("$QV_SETTINGS_TOOL" get "$settings")" = "$today" ] || fail "the reminder did not store today"

# The referral form, filled by keyboard: the address carries every value encoded.
focus "$main"
keys alt+f x
nag=$(wait_new_window "Qel Vexora 1.0" "$main")
focus "$nag"
keys Tab Tab Tab
type_text "Ann & Co"
keys Tab Tab
type_text "ann@x.example"
keys Tab
type_text "bo@x.example"
keys Tab
type_text "Bo"
keys alt+n
wait_opened "$QV_MAKER_SITE_BASE/kestra-refer-a-friend.php?taf1=Ann%20%26%20Co&taf2=ann%40x.example&taf3=Your%20Message%0D%0A&taf4=Bo&taf5=bo%40x.example&taf6=$product_encoded"
kill -0 "$APP_PID" || fail "the program ended after the referral"
focus "$nag"
keys alt+x
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"
echo "PASS"
