#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""Lists the texts in the program's sources that read like words to a user
but do not go through the translation system (translate, tr,
QT_TRANSLATE_NOOP), less those kept English on purpose in
not_for_translation.txt ("file: text" lines). Exits 1 when any is left.

  untranslated_texts.py SOURCE_DIR
"""
import pathlib
import re
import sys

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
# Texts inside these calls are translated, or go to the program's log.
TRANSLATING = re.compile(r'(?:translate|QT_TRANSLATE_NOOP|\btr|Translations::text|qC(?:Info|Debug|Warning))\s*\(')
# Two words of letters: what a person reads, not a name, key or pattern.
WORDS = re.compile(r"[A-Za-z][a-z']+[,.:!?]? [A-Za-z]+")


def strip_comments(code):
    code = re.sub(r"^\s*#[^\n]*", lambda m: " " * len(m.group(0)), code, flags=re.M)
    code = re.sub(r"/\*.*?\*/", lambda m: " " * len(m.group(0)), code, flags=re.S)
    return re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), code)


def translated_spans(code):
    """Character spans of the arguments of translating calls."""
    spans = []
    for m in TRANSLATING.finditer(code):
        depth, i = 1, m.end()
        while i < len(code) and depth:
            depth += {"(": 1, ")": -1}.get(code[i], 0)
            i += 1
        spans.append((m.end(), i))
    return spans


def main():
    root = pathlib.Path(sys.argv[1])
    kept = set()
    allow = pathlib.Path(__file__).with_name("not_for_translation.txt")
    for line in allow.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            kept.add(line)
    left = []
    for folder in ("app", "ui", "web", "engine", "files"):
        for path in sorted((root / folder).glob("*.[ch]*")):
            code = strip_comments(path.read_text(encoding="utf-8"))
            spans = translated_spans(code)
            for m in LITERAL.finditer(code):
                if any(a <= m.start() < b for a, b in spans):
                    continue
                line = code[code.rfind("\n", 0, m.start()) + 1 : code.find("\n", m.start())]
                if re.search(r"\bqC(?:Info|Debug|Warning)\b", line):
                    continue  # the program's log, read by developers
                text = m.group(0)[1:-1]
                if not WORDS.search(text):
                    continue
                entry = f"{path.relative_to(root)}: {text}"
                if entry not in kept:
                    left.append(entry)
    for entry in left:
        print(f"not translatable: {entry}")
    if not left:
        print("every text a user reads goes through the translation system")
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
