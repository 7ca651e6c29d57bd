#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The libraries enforce the layers: every object of each layer's archive
# links with only the layers below it and Qt.
# Usage: check_link_layers.sh BUILD_DIR           each real layer links
#        check_link_layers.sh BUILD_DIR planted   the check sees a plant: a
#   call from the core into a window, and from a window into the program, put
#   into a copy of the layer's archive, does not link; with the layer above
#   it does (so the failure is the layer's, not the plant's).
set -u
build=${1:?build folder}
bad=0
if [ "${2:-}" != planted ]; then
    for layer in core ui app; do
        if out=$(cmake --build "$build" --target "arch_whole_$layer" 2>&1); then
            echo "the $layer layer links on its own"
        else
            echo "FAIL: the $layer layer calls what it does not link against:"
            grep -E "undefined reference|error:" <<<"$out" | head -20
            bad=1
        fi
    done
    exit "$bad"
fi
for plant in core_calls_window:Accessibility::leaveOutOfTree window_calls_program:Appearance::apply; do
    name=${plant%%:*} symbol=${plant#*:}
    if out=$(cmake --build "$build" --target "arch_planted_$name" 2>&1); then
        echo "FAIL: the archive with planted $name linked: the layer below reached the one above"
        bad=1
    elif ! grep -q "undefined reference to \`$symbol" <<<"$out"; then
        echo "FAIL: the archive with planted $name did not link, but not for the upward call:"
        tail -20 <<<"$out"
        bad=1
    else
        echo "planted $name: refused ($symbol undefined)"
    fi
    if ! out=$(cmake --build "$build" --target "arch_planted_${name}_above" 2>&1); then
        echo "FAIL: the archive with planted $name did not link with the layer above either:"
        tail -20 <<<"$out"
        bad=1
    fi
done
exit "$bad"
