#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The checked-in translations are up to date with the sources and complete:
# lupdate, run on a copy of each .ts file over the same sources, changes
# nothing, and no message is left unfinished.
# Usage: check_catalogues.sh LUPDATE SOURCE_DIR
set -u
lupdate=${1:?lupdate} src=${2:?source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(cd "$src" && find app ui web files engine -name '*.cpp' -o -name '*.h' | sort)
bad=0
for ts in "$src"/i18n/*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    (cd "$src" && "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$work/$name") \
        || { echo "FAIL: lupdate did not run on $name"; bad=1; continue; }
    if ! diff -u "$ts" "$work/$name" >"$work/diff"; then
        echo "FAIL: i18n/$name is out of date with the sources; run: cmake --build BUILD --target update_translations"
        head -40 "$work/diff"
        bad=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$ts")
    if [ "$unfinished" != 0 ]; then
        echo "FAIL: i18n/$name has $unfinished messages without a translation"
        bad=1
    fi
    echo "i18n/$name: $(grep -c '<message>' "$ts") messages, up to date"
done
exit "$bad"
