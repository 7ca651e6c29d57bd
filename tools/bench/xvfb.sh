# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Sourced by the benchmark scripts: a private Xvfb and a throw-away home.
work="$(mktemp -d)"
trap 'kill ${app:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((600 + RANDOM % 200))"
# -noreset: the benchmarks start one copy after another, and by default the
# server resets (and rebuilds its keymap) each time its last client leaves.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.02; done
export DISPLAY="$display" HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work/run"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
