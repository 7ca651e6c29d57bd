#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The libraries enforce the layers: a planted call from the core into a
# window, and from a window into the program, does not link against the
# library of its own layer, and does against the one above (so the failure
# is the layer's, not the plant's).
# Usage: check_link_layers.sh BUILD_DIR
set -u
build=${1:?build folder}
bad=0
for plant in core_calls_window:Controls::keepDesignContrast window_calls_program:Appearance::apply; do
    name=${plant%%:*} symbol=${plant#*:}
    if out=$(cmake --build "$build" --target "planted_$name" 2>&1); then
        echo "FAIL: planted_$name linked: the layer below reached the one above"
        bad=1
    elif ! grep -q "undefined reference to \`$symbol" <<<"$out"; then
        echo "FAIL: planted_$name did not build, but not for the upward call:"
        tail -20 <<<"$out"
        bad=1
    else
        echo "planted_$name: refused ($symbol undefined)"
    fi
    if ! out=$(cmake --build "$build" --target "planted_${name}_above" 2>&1); then
        echo "FAIL: planted_${name}_above, the same plant with the layer above, did not build:"
        tail -20 <<<"$out"
        bad=1
    fi
done
exit "$bad"
