#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""Imports a language's packaging table (FOLDER/packaging.json, from outside
the repository) into the desktop entry and the AppStream metadata, which
stay the one source of those texts: the desktop entry gets KEY[LANG]= lines,
and each English element of the metadata that the table holds gets its
xml:lang="LANG" sibling. Entries already there for LANG are replaced.

  fill_packaging.py LANG FOLDER

Prints the metadata texts left without a translation; exits 1 when there are any.
"""
import json
import pathlib
import re
import sys
from xml.sax.saxutils import escape

HERE = pathlib.Path(__file__).resolve().parent.parent / "packaging"
DESKTOP = HERE / "org.orvanti.qelvexora.desktop"
METAINFO = HERE / "org.orvanti.qelvexora.metainfo.xml.in"
# English elements of the metadata that a user reads; names stay as they are.
TRANSLATED = ("summary", "p", "li", "caption")


def fill_desktop(language, values):
    lines = DESKTOP.read_text(encoding="utf-8").splitlines()
    for key, value in values.items():
        localized = f"{key}[{language}]="
        lines = [line for line in lines if not line.startswith(localized)]
        english = next((i for i, line in enumerate(lines) if line.startswith(key + "=")), None)
        if english is None or lines[english] == f"{key}={value}":
            continue  # no English key to translate, or the same text
        at = english + 1
        while at < len(lines) and lines[at].startswith(key + "["):
            at += 1
        lines.insert(at, localized + value)
    DESKTOP.write_text("\n".join(lines) + "\n", encoding="utf-8")


def fill_metainfo(language, texts):
    xml = METAINFO.read_text(encoding="utf-8")
    xml = re.sub(rf'\n[ \t]*<(\w+) xml:lang="{re.escape(language)}">.*?</\1>', "", xml, flags=re.S)
    english = re.compile(rf"^([ \t]*)<({'|'.join(TRANSLATED)})>(.*?)</\2>[ \t]*\n", re.S | re.M)
    out, pos, missing = [], 0, []
    for m in english.finditer(xml):
        indent, tag, inner = m.group(1), m.group(2), m.group(3)
        source = " ".join(inner.split())
        end = m.end()
        # After the translations already there, so languages keep their order.
        sibling = re.compile(rf'[ \t]*<{tag} xml:lang="[^"]+">.*?</{tag}>[ \t]*\n', re.S)
        while (s := sibling.match(xml, end)) is not None:
            end = s.end()
        out.append(xml[pos:end])
        pos = end
        if source in texts:
            out.append(f'{indent}<{tag} xml:lang="{language}">{escape(texts[source])}</{tag}>\n')
        else:
            missing.append(source)
    out.append(xml[pos:])
    METAINFO.write_text("".join(out), encoding="utf-8")
    return missing


def main():
    language, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    data = json.loads((folder / "packaging.json").read_text(encoding="utf-8"))
    fill_desktop(language, data.get("desktop", {}))
    texts = {entry["source"]: entry["translation"] for entry in data.get("metainfo", [])}
    missing = fill_metainfo(language, texts)
    for source in missing:
        print(f"no translation: {source!r}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
