#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The checked-in translations are up to date with the sources and complete:
# lupdate, run on a copy of each .ts file over the same sources, changes
# nothing, no message is left unfinished or keeps its English text (but
# those tests/i18n/same_in_english.txt names), and the desktop entry and the
# metainfo carry each language's texts.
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
    # The desktop entry and the software centres' metadata speak it too.
    language=${name#qel-vexora_}
    language=${language%.ts}
    python3 - "$src/packaging" "$language" <<'PY' || bad=1
import pathlib, re, sys
folder, language = pathlib.Path(sys.argv[1]), sys.argv[2]
desktop = (folder / "org.orvanti.qelvexora.desktop").read_text(encoding="utf-8")
missing = [key for key in ("GenericName", "Comment", "Keywords") if f"\n{key}[{language}]=" not in desktop]
metainfo = (folder / "org.orvanti.qelvexora.metainfo.xml.in").read_text(encoding="utf-8")
tags = "summary|p|li|caption"
english = len(re.findall(rf"<({tags})>", metainfo))
translated = len(re.findall(rf'<({tags}) xml:lang="{re.escape(language)}">', metainfo))
# No message keeps its English text, but those the list names for the language.
allowed = set()
for line in (folder.parent / "tests/i18n/same_in_english.txt").read_text(encoding="utf-8").splitlines():
    codes, sep, text = line.partition(": ")
    if sep and not line.startswith("#") and {"*", language} & {c.strip() for c in codes.split(",")}:
        allowed.add(text)
import xml.etree.ElementTree as ET
def text_of(element):
    return (element.text or "") + "".join(chr(int(c.get("value")[1:], 16)) + (c.tail or "") for c in element)
english_left = []
for message in ET.parse(folder.parent / f"i18n/qel-vexora_{language}.ts").iter("message"):
    source, translation = text_of(message.find("source")), text_of(message.find("translation"))
    read = source.replace("&&", "\0").replace("&", "").replace("\0", "&").strip()
    if translation == source and re.search(r"[^\W\d_]{2}", read) and read not in allowed:
        english_left.append(read)
for text in english_left:
    print(f"FAIL: {text!r} is left in English (tests/i18n/same_in_english.txt names those that may be)")
if missing:
    print(f"FAIL: the desktop entry has no {', '.join(k + '[' + language + ']' for k in missing)}")
if translated != english:
    print(f"FAIL: the metainfo has {translated} texts in {language} for {english} in English")
sys.exit(1 if missing or translated != english or english_left else 0)
PY
done
exit "$bad"
