#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The program speaks the language of the user's locale: started under
# German, British English and the C locale (each made here with localedef),
# the main window, a reading and the exit screen show that language's
# texts, found as a screen reader finds them. The pictures stay in the
# screenshots folder, named by locale.
source "$(dirname "$0")/lib.sh"

command -v localedef >/dev/null || skip "localedef is not installed (package libc-bin)"
[ -d /usr/share/i18n/locales ] || skip "the locale sources are not installed (package locales)"

trap 'stop_a11y || true; cleanup' EXIT
start_xvfb
start_a11y
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LOCPATH="$WORK/locales"
mkdir -p "$LOCPATH"

# shows ID TEXT: the window shows a text that starts with TEXT.
shows() {
    local out x y
    eval "$(timeout 10 xdotool getwindowgeometry --shell "$1")"
    x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2))
    out="$("$PY" "$E2E_DIR/contrast_probe.py" wait "$APP_PID" "$x" "$y" "$2" 2>&1)" \
        || fail "under $locale: $out"
}

# locale | main window | result window | exit screen
table=(
    "de_DE.UTF-8|Vexora finden|Dein Sternzeichen|Jetzt weitersagen"
    "en_GB.UTF-8|Find Vexora|Sun Sign Details|Refer A Friend Now"
    "C.UTF-8|Find Vexora|Sun Sign Details|Refer A Friend Now"
)
for row in "${table[@]}"; do
    IFS='|' read -r locale main_text result_text exit_text <<<"$row"
    step "locale $locale"
    if [ "$locale" != C.UTF-8 ]; then
        localedef -i "${locale%%.*}" -f UTF-8 "$LOCPATH/$locale" 2>"$WORK/localedef.log" \
            || fail "localedef could not make $locale: $(tail -2 "$WORK/localedef.log")"
    fi
    unset LC_ALL LC_MESSAGES LANGUAGE
    export LANG="$locale"
    start_app
    main=$(wait_window "Qel Vexora 1.0")
    focus "$main"
    shows "$main" "$main_text"
    screenshot "$main" "language-$locale-main"
    enter_birth "Ann" "Ma" 28 1980
    keys Tab Return
    result=$(wait_new_window "Qel Vexora 1.0" "$main")
    wait_gone "$main"
    shows "$result" "$result_text"
    screenshot "$result" "language-$locale-result"
    close_window "$result"
    exitscreen=$(wait_new_window "Qel Vexora 1.0" "$result")
    shows "$exitscreen" "$exit_text"
    screenshot "$exitscreen" "language-$locale-exit-screen"
    close_window "$exitscreen"
    rc=$(wait_exit "$APP_PID")
    [ "$rc" = 0 ] || fail "exit code $rc under $locale"
done
echo "PASS"
