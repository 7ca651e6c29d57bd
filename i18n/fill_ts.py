#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""Imports a language's translation tables into its .ts file: each message
whose English source a table holds gets that table's text. The tables
(FOLDER/*.json, lists of {"source": ..., "translation": ...}) come from
outside the repository; the .ts file stays the one source of the language.

  fill_ts.py i18n/qel-vexora_fr.ts FOLDER

Prints the sources left without a translation; exits 1 when there are any.
Run the update_translations target afterwards: it writes the file in
lupdate's own form again.
"""
import json
import pathlib
import sys
import xml.etree.ElementTree as ET


def table(folder):
    found = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        data = json.loads(path.read_text(encoding="utf-8"))
        entries = data if isinstance(data, list) else data.get("metainfo", [])
        for entry in entries:
            if "source" in entry and "translation" in entry:
                found.setdefault(entry["source"], entry["translation"])
    return found


def text_of(element):
    """The element's text; lupdate writes control characters as <byte/>."""
    out = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            out += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        out += child.tail or ""
    return out


def set_text(element, text):
    for child in list(element):
        element.remove(child)
    parts = text.split("\r")
    element.text = parts[0]
    for part in parts[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = part


def main():
    ts_path, folder = sys.argv[1], sys.argv[2]
    texts = table(folder)
    tree = ET.parse(ts_path)
    missing = []
    for message in tree.iter("message"):
        source = text_of(message.find("source"))
        translation = message.find("translation")
        if source in texts:
            set_text(translation, texts[source])
            translation.attrib.pop("type", None)
        elif translation.get("type") == "unfinished" or not translation.text:
            missing.append(source)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    for source in missing:
        print(f"no translation: {source!r}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
