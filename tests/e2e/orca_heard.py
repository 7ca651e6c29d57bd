#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""What the screen reader said, read from its debug file: every utterance is
an entry "HH:MM:SS.micro - SPEECH OUTPUT: 'text'", maybe followed by the
voice it was said in.

  orca_heard.py relay LOG             makes a terminal for the screen reader to
                                      write its debug file to, prints its name,
                                      and copies what comes to LOG as it comes:
                                      a file the screen reader opens itself
                                      holds its last lines back until more
                                      follow, a terminal gets each line at once
  orca_heard.py count LOG             how many utterances so far
  orca_heard.py list LOG [FROM [TO]]  utterances FROM (counted from 0) to TO,
                                      one a line, each after its number
  orca_heard.py wait LOG FROM PATTERN [SECONDS]
                                      waits for an utterance at FROM or later
                                      that PATTERN (a regular expression,
                                      case-insensitive) finds; prints its
                                      number and text. Fails, with what was
                                      said since FROM, when none comes.
"""
import os
import pty
import re
import sys
import time
import tty

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)
# After the text, maybe the voice it was said in: a name, then a dictionary
# (itself holding dictionaries), a list of them, or None.
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:None|\[?\{.*\}\]?)?\s*$", re.DOTALL)


def utterances(log):
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            content = f.read()
    except FileNotFoundError:
        return []
    said = []
    marks = list(ENTRY.finditer(content))
    for mark, following in zip(marks, marks[1:] + [None]):
        end = following.start() if following else len(content)
        entry = content[mark.end():end]
        if not entry.startswith("SPEECH OUTPUT: "):
            continue
        # The last entry may still be being written: it counts once whole.
        if end == len(content) and not entry.endswith("\n"):
            break
        match = SPOKEN.match(entry.strip("\n"))
        if match:
            said.append(" ".join(match.group(1).split()))
    return said


def show(said, first):
    for i, text in enumerate(said, start=first):
        print(f"{i}\t{text}")


def relay(log):
    master, terminal = pty.openpty()
    tty.setraw(terminal)  # lines as written, without carriage returns
    print(os.ttyname(terminal), flush=True)
    # The terminal stays open here too, so that the copy does not end before
    # the screen reader opens it, nor between its runs.
    with open(log, "ab", buffering=0) as out:
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:
                break
            if not data:
                break
            out.write(data)
    return 0


def main(argv):
    mode, log = argv[1], argv[2]
    if mode == "relay":
        return relay(log)
    if mode == "count":
        print(len(utterances(log)))
        return 0
    if mode == "list":
        first = int(argv[3]) if len(argv) > 3 else 0
        last = int(argv[4]) if len(argv) > 4 else None
        show(utterances(log)[first:last], first)
        return 0
    if mode == "wait":
        first, pattern = int(argv[3]), re.compile(argv[4], re.IGNORECASE)
        deadline = time.monotonic() + (float(argv[5]) if len(argv) > 5 else 30.0)
        while True:
            said = utterances(log)
            for i in range(first, len(said)):
                if pattern.search(said[i]):
                    print(f"{i}\t{said[i]}")
                    return 0
            if time.monotonic() > deadline:
                print(f"nothing said matches {pattern.pattern!r}; said since {first}:")
                show(said[first:], first)
                return 1
            time.sleep(0.05)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
