#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Copies the screenshots that the end-to-end tests take into the tree, where
# the AppStream metadata expects them (published under the product's site).
# Usage: tools/update-screenshots.sh [BUILD-DIR]   after: ctest -R e2e_reading
set -euo pipefail
build="${1:-build-test}"
here="$(cd "$(dirname "$0")/.." && pwd)"
shots="$build/screenshots"
declare -A from=(
    [main-window]=main-after-back
    [reading-sun-sign]=reading-aries-sun-sign
    [reading-flag]=reading-aries-flag
)
for name in "${!from[@]}"; do
    src="$shots/${from[$name]}.png"
    [ -f "$src" ] || { echo "no $src: run ctest -R e2e_reading first" >&2; exit 1; }
    cp "$src" "$here/packaging/screenshots/$name.png"
    echo "packaging/screenshots/$name.png <- $src"
done
