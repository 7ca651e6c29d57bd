#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The program speaks the language of the user's locale: started under each
# locale named (each made here with localedef), its help, its refusal of an
# unknown option, the main window, a reading and the exit screen show that
# language's texts, found as a screen reader finds them; a locale of a
# language the program does not speak gets the English program. The expected
# texts are the catalogue's own (i18n/qel-vexora_LANG.ts). The pictures stay
# in the screenshots folder, named by locale.
# Usage: e2e_languages.sh LOCALE...   (de_DE.UTF-8, C.UTF-8, he_IL.UTF-8 ...)
source "$(dirname "$0")/lib.sh"

[ $# -gt 0 ] || fail "no locale named"
command -v localedef >/dev/null || skip "localedef is not installed (package libc-bin)"
[ -d /usr/share/i18n/locales ] || skip "the locale sources are not installed (package locales)"

I18N_DIR="$(cd "$E2E_DIR/../../i18n" && pwd)"
trap 'stop_a11y || true; cleanup' EXIT
start_xvfb
start_a11y
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LOCPATH="$WORK/locales"
mkdir -p "$LOCPATH"

# said LANGUAGE CONTEXT SOURCE: the text as the program in LANGUAGE shows it,
# without the marks of access keys; English when it has no catalogue for it.
said() {
    "$PY" - "$I18N_DIR/qel-vexora_$1.ts" "$2" "$3" <<'PY'
import os, sys, xml.etree.ElementTree as ET
path, context, source = sys.argv[1:]
text = source
if os.path.exists(path):
    for c in ET.parse(path).iter("context"):
        if c.findtext("name") == context:
            for m in c.iter("message"):
                if m.findtext("source") == source:
                    text = m.findtext("translation")
print(text.replace("&&", "\0").replace("&", "").replace("\0", "&"))
PY
}

# shows ID TEXT: the window shows a text that starts with TEXT.
shows() {
    local out x y
    eval "$(timeout "$E2E_PATIENCE" xdotool getwindowgeometry --shell "$1")"
    x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2))
    out="$("$PY" "$E2E_DIR/contrast_probe.py" wait "$APP_PID" "$x" "$y" "$2" 2>&1)" \
        || fail "under $locale: $out"
}

for locale in "$@"; do
    step "locale $locale"
    # The language the program is to speak: its catalogue's name, or none.
    language=${locale%%.*}
    [ -e "$I18N_DIR/qel-vexora_$language.ts" ] || language=${language%%_*}
    if [ "$locale" != C.UTF-8 ]; then
        localedef -i "${locale%%.*}" -f UTF-8 "$LOCPATH/$locale" 2>"$WORK/localedef.log" \
            || fail "localedef could not make $locale: $(tail -2 "$WORK/localedef.log")"
    fi
    unset LC_ALL LC_MESSAGES LANGUAGE
    export LANG="$locale"

    # Read before any window exists, with no application object: Qt's own
    # words in the help and the refusal come from the program's catalogue.
    help=$("$QV_APP" --help 2>&1) || fail "--help failed under $locale: $help"
    for heading in "Options:" "Arguments:"; do
        expected=$(said "$language" CommandLine "$heading")
        grep -qxF -- "$expected" <<<"$help" || fail "under $locale, --help has no \"$expected\": $help"
    done
    refusal=$("$QV_APP" --bogus 2>&1) && fail "--bogus was accepted under $locale"
    expected=$(said "$language" CommandLine "Unknown option '%1'.")
    grep -qF -- "${expected//%1/bogus}" <<<"$refusal" || fail "under $locale, --bogus said: $refusal"

    start_app
    main=$(wait_window "Qel Vexora 1.0")
    focus "$main"
    shows "$main" "$(said "$language" frmMain "&Find Vexora")"
    screenshot "$main" "language-$locale-main"
    enter_birth "Ann" "Ma" 28 1980
    keys Tab Return
    result=$(wait_new_window "Qel Vexora 1.0" "$main")
    wait_gone "$main"
    shows "$result" "$(said "$language" frmVexoraResult "Sun Sign Details")"
    screenshot "$result" "language-$locale-result"
    close_window "$result"
    exitscreen=$(wait_new_window "Qel Vexora 1.0" "$result")
    shows "$exitscreen" "$(said "$language" frmNagScreen2 "Refer A Friend &Now")"
    screenshot "$exitscreen" "language-$locale-exit-screen"
    close_window "$exitscreen"
    rc=$(wait_exit "$APP_PID")
    [ "$rc" = 0 ] || fail "exit code $rc under $locale"
done
echo "PASS"
