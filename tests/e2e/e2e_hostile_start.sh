#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Start-up against what a crash, a clumsy hand or another user leaves behind:
# the lock, the settings store and a FIFO chosen in the Open dialog. The
# main window must always come up, and a second copy must still be refused.
source "$(dirname "$0")/lib.sh"
: "${QV_SETTINGS_TOOL:?}"
start_xvfb
settings="$XDG_CONFIG_HOME/Orvanti/qel-vexora.conf"
mkdir -p "$XDG_CONFIG_HOME/Orvanti"

# stop_app PID: kills the program and waits until it is gone, lock and all.
stop_app() {
    kill -9 "$1" 2>/dev/null || true
    wait_exit "$1" >/dev/null
}

# Garbage where a lock may be: in the runtime and temporary folders, and in
# the private folder.
printf '\377\376 not a lock \001' >"$XDG_RUNTIME_DIR/qel-vexora-$(id -u).lock"
mkdir -m 700 -p "$TMPDIR/qel-vexora-$(id -u)" "$HOME/.cache/qel-vexora"
printf '\377\376 not a lock \001' >"$TMPDIR/qel-vexora-$(id -u)/instance.lock"
printf '\377\376 not a lock \001' >"$HOME/.cache/qel-vexora/instance.lock"
start_app
first=$APP_PID
main=$(wait_window "Qel Vexora 1.0")

# A second start from a session with other runtime and temporary folders is
# still refused.
mkdir -p "$WORK/other-tmp"
XDG_RUNTIME_DIR="$WORK/other-run" TMPDIR="$WORK/other-tmp" start_app
second=$APP_PID
box=$(wait_window "Qel Vexora")
xdotool search --onlyvisible --pid "$second" >/dev/null || fail "the message is not the second copy's"
focus "$box"
keys Return
[ "$(wait_exit "$second")" = 0 ] || fail "the second copy did not end cleanly"
[ "$(count_windows "Qel Vexora 1.0")" = 1 ] || fail "two main windows"

# A FIFO typed into the Open dialog: one message naming it, and the program answers.
mkfifo "$WORK/pipe.zod"
focus "$main"
keys alt+o
dialog=$(wait_window "Select the source file")
focus "$dialog"
type_text "$WORK/pipe.zod"
keys Return
box=$(wait_window "Qel Vexora")
focus "$box"
keys Return
wait_gone "$box"
[ "$(count_windows "Qel Vexora 1.0")" = 1 ] || fail "the main window went after the refused file"
stop_app "$first"

# A FIFO as the settings file, then a folder named like QSettings' lock: the
# reminder is skipped with a line on standard error and the window comes.
rm -f "$settings"
mkfifo "$settings"
: >"$WORK/app.log"
start_app
wait_window "Qel Vexora 1.0" 5 >/dev/null
grep -q "update reminder skipped: $settings" "$WORK/app.log" || fail "no word on standard error: $(cat "$WORK/app.log")"
stop_app "$APP_PID"
rm "$settings"
"$QV_SETTINGS_TOOL" set "$settings" "$(date -d '30 days ago' +%F)"
mkdir "$settings.lock"
start_app
wait_window "Qel Vexora 1.0" 5 >/dev/null
[ "$(count_windows "Qel Vexora")" = 0 ] || fail "asked although the date cannot be stored"
stop_app "$APP_PID"
rmdir "$settings.lock"

# As an ordinary user with a read-only settings folder after a crash: no
# question (the date could not be stored), at once.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    user_home="$WORK/nobody"
    mkdir -p "$user_home/.config/Orvanti" "$user_home/tmp"
    "$QV_SETTINGS_TOOL" set "$user_home/.config/Orvanti/qel-vexora.conf" "$(date -d '30 days ago' +%F)"
    printf '999999\nqel-vexora\n%s\n' "$(hostname)" >"$user_home/.config/Orvanti/qel-vexora.conf.lock"
    touch -d '1 hour ago' "$user_home/.config/Orvanti/qel-vexora.conf.lock"
    chown -R nobody "$user_home"
    chmod 555 "$user_home/.config/Orvanti"
    chmod 711 "$WORK"
    HOME="$user_home" XDG_CONFIG_HOME="$user_home/.config" TMPDIR="$user_home/tmp" XDG_RUNTIME_DIR= \
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$QV_APP" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
    wait_window "Qel Vexora 1.0" 5 >/dev/null
    [ "$(count_windows "Qel Vexora")" = 0 ] || fail "asked in a read-only settings folder"
    # Started here, not by start_app: a child of this script, waited for here.
    kill -9 "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
else
    echo "SKIP: the read-only settings folder as another user needs root and setpriv; the unit tests cover it"
fi
echo "PASS"
