#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Every tracked C++ source is formatted as .clang-format says. Other
# clang-format versions format differently, so only version 19, which both
# Debian releases carry, judges; without it the test is skipped.
# Usage: check_format.sh SOURCE_DIR
set -u
cd "${1:?source folder}" || exit 1
tool=""
for candidate in clang-format-19 clang-format; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 19\.'; then
        tool=$candidate
        break
    fi
done
if [ -z "$tool" ]; then
    echo "SKIP: clang-format 19 is not installed"
    exit 77
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find app engine files web ui tests tools -name '*.cpp' -o -name '*.h' | sort)
fi
[ "${#files[@]}" -gt 0 ] || { echo "no sources found"; exit 1; }
if ! "$tool" --dry-run -Werror "${files[@]}"; then
    echo "Reformat with: $tool -i <file>"
    exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"

# Every source names the program's terms in its first lines.
tag='SPDX-License-Identifier: LicenseRef-Orvanti-proprietary'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.h.in' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' Makefile .ci/run)
    missing=0
    for file in "${sources[@]}"; do
        head -n 3 "$file" | grep -qF "$tag" || { echo "$file: no '$tag' line"; missing=1; }
    done
    [ "$missing" = 0 ] || exit 1
    echo "${#sources[@]} sources name their terms"
fi
