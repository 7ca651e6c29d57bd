#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# A whole session by keyboard alone: a reading, the save-and-print window,
# saving through the dialog, About, and leaving the program.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_app
main=$(wait_window "Qel Vexora 1.0")
focus "$main"

# About from the Help menu; Esc closes it.
keys alt+h a
about=$(wait_new_window "Qel Vexora 1.0" "$main")
screenshot "$about" about
focus "$about"
keys Escape
wait_gone "$about"

# The reading: name, month, day, year, then Alt+F opens the File menu and F runs Find.
focus "$main"
enter_birth "Kim" "Jul" 21 1990
keys alt+f f
result=$(wait_new_window "Qel Vexora 1.0" "$main")
wait_gone "$main"

# File > Print opens the save-and-print window; Alt+S saves through the dialog.
focus "$result"
keys alt+f p
save=$(wait_new_window "Qel Vexora 1.0" "$result")
screenshot "$save" save-and-print
focus "$save"
keys alt+s
dialog=$(wait_window "Save Your Zodiac Signs Result ....")
focus "$dialog"
type_text "$WORK/kim"
keys Return
wait_gone "$dialog"
wait_file "$WORK/kim.zod" "nothing saved"
python3 - "$WORK/kim.zod" <<'PY' || fail "saved bytes are wrong"
import sys
data = open(sys.argv[1], "rb").read()
expected = b"".join(bytes(b + 7 for b in reversed(f.encode())) + b"\r\n" for f in ["Kim", "July", "21", "1990"])
sys.exit(0 if data == expected else 1)
PY
# The window closes by its close box only: Alt+F4 of a window manager sends this.
close_window "$save"
wait_gone "$save"

# Leave: Exit on the result window, then Exit on the exit screen.
focus "$result"
keys alt+x
nag=$(wait_new_window "Qel Vexora 1.0" "$result")
focus "$nag"
keys alt+x
rc=$(wait_exit "$APP_PID")
[ "$rc" = 0 ] || fail "exit code $rc"
echo "PASS"
