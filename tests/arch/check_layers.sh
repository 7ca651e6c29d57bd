#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The folders depend one way: app/ -> ui/ -> qv_core (engine/, files/, web/).
# Fails, naming each offending line, when a file includes one from a higher
# folder: engine/, files/ and web/ must not include ui/ or app/, and ui/ must
# not include app/. Includes are read as written ("folder/file.h", or
# "../folder/file.h" relative to the including file).
# Usage: check_layers.sh SOURCE_DIR
set -u
root=${1:?source folder}
rank() {
    case $1 in
    engine | files | web) echo 0 ;;
    ui) echo 1 ;;
    app) echo 2 ;;
    *) echo -1 ;;
    esac
}
bad=0
checked=0
while IFS= read -r -d '' file; do
    rel=${file#"$root"/}
    folder=${rel%%/*}
    own=$(rank "$folder")
    [ "$own" -ge 0 ] || continue
    checked=$((checked + 1))
    while IFS=: read -r line target; do
        # Resolve the include against the including file's folder when it climbs.
        if [[ $target == ../* ]]; then
            target=$(realpath -m --relative-to="$root" "$(dirname "$file")/$target")
        fi
        [[ $target == */* ]] || continue # same folder
        other=$(rank "${target%%/*}")
        if [ "$other" -gt "$own" ]; then
            echo "$rel:$line: includes $target from a higher folder"
            bad=1
        fi
    done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)"$/\1:\2/')
done < <(find "$root/engine" "$root/files" "$root/web" "$root/ui" "$root/app" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)
if [ "$checked" -eq 0 ]; then
    echo "no sources found under $root"
    exit 1
fi
[ "$bad" -eq 0 ] && echo "$checked files: every include points to the same or a lower folder"
exit "$bad"
