#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""Measures, on a picture of the screen, the contrast of every text a window
shows, finding the texts as a screen reader does (over AT-SPI).

  contrast_probe.py wait PID X Y TEXT
  contrast_probe.py measure PID X Y SCREEN.ppm WINDOW RECORD [--against LIGHT-RECORD]

"wait" returns once the window shows a text that starts with TEXT.

X Y is a point inside the window (its place on the screen). Each text's
colour is the one of its pixels that stands out most from its background,
the colour most of its pixels have. Appends "WINDOW|ROLE|NAME|RATIO" lines to
RECORD. With --against, a text must reach 4.5:1 (WCAG AA), or, where the
light theme gave it less, what the light theme gave. Prints every figure; on a failure prints FAIL
lines and exits 1.
"""
import argparse
import os
import sys
import time
from collections import Counter

import pyatspi

# How long a wait goes on before it fails; as generous as the shell tests'.
PATIENCE = float(os.environ.get("E2E_PATIENCE", "60"))

from atspi_probe import extents, showing, walk

# Roles that show a text, and how far in from their edge the text starts: a
# button's or a box's own bevel is not its text.
TEXT_ROLES = {
    pyatspi.ROLE_LABEL: 0,
    pyatspi.ROLE_LINK: 0,
    pyatspi.ROLE_PUSH_BUTTON: 3,
    pyatspi.ROLE_CHECK_BOX: 0,
    pyatspi.ROLE_RADIO_BUTTON: 0,
    pyatspi.ROLE_COMBO_BOX: 3,
    pyatspi.ROLE_TEXT: 3,
    pyatspi.ROLE_PAGE_TAB: 3,
    pyatspi.ROLE_MENU: 1,
    pyatspi.ROLE_MENU_ITEM: 1,
}
# Unlike a screen reader's check, menu items count: they show texts too.
SKIP_BELOW = {"list", "popup menu"}
AA = 4.5
# Two readings of the same colours differ by a little where glyphs fall on
# other pixels; the light theme's figure is a floor within that.
SAME = 0.95


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4

    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos : pos + 1].isspace():
            pos += 1
        if data[pos : pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos:]


class Screen:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_ppm(path)

    def region(self, x, y, w, h):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        for row in range(y0, y1):
            start = (row * self.width + x0) * 3
            line = self.pixels[start : start + (x1 - x0) * 3]
            for i in range(0, len(line), 3):
                yield line[i], line[i + 1], line[i + 2]


def measure(screen, x, y, w, h):
    """(ratio, text colour, background) of a text's area, or None when empty."""
    counts = Counter(screen.region(x, y, w, h))
    if not counts:
        return None
    background = counts.most_common(1)[0][0]
    # The third pixel furthest from the background: a stray pixel or two is
    # not the text, and a small glyph's blended edges outnumber its core.
    ranked = sorted(counts, key=lambda c: contrast(c, background), reverse=True)
    left = 3
    for text in ranked:
        left -= counts[text]
        if left <= 0:
            break
    return contrast(text, background), text, background


def text_of(obj):
    try:
        text = obj.queryText()
        content = text.getText(0, text.characterCount)
        if content.strip() or obj.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL):
            return content  # an empty box's or picture's name is not shown in it
    except NotImplementedError:
        pass
    return obj.name or ""


def is_picture(obj):
    try:
        width, height = obj.queryImage().getImageSize()
        return width > 0 and height > 0
    except NotImplementedError:
        return False


def the_window(pid, x, y):
    """The process's window at the point; the active one where windows overlap."""
    found = []
    # Under GTK's platform theme the process is two applications on the
    # bus, GTK's own without windows among them: look in each.
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        app.clear_cache()
        for window in app:
            if window is None or not showing(window):
                continue
            e = extents(window)
            if e.x <= x < e.x + e.width and e.y <= y < e.y + e.height:
                found.append(window)
    active = [w for w in found if w.getState().contains(pyatspi.STATE_ACTIVE)]
    return (active or found or [None])[0]


def texts(window):
    """(key, area) of every text the window shows within its bounds."""
    w = extents(window)
    seen = Counter()
    for obj in walk(window, SKIP_BELOW):
        inset = TEXT_ROLES.get(obj.getRole())
        if inset is None or not showing(obj) or is_picture(obj):
            continue
        text = " ".join(text_of(obj).split())[:40]
        if not text:
            continue
        e = extents(obj)
        left, top = max(e.x + inset, w.x), max(e.y + inset, w.y)
        right = min(e.x + e.width - inset, w.x + w.width)
        bottom = min(e.y + e.height - inset, w.y + w.height)
        if right <= left or bottom <= top:
            continue  # placed beyond the window's edge: not seen
        key = f"{obj.getRoleName()}|{text}"
        seen[key] += 1
        if seen[key] > 1:
            key += f" #{seen[key]}"
        yield key, (left, top, right - left, bottom - top)


def wait(args):
    deadline = time.monotonic() + PATIENCE
    shown = []
    while time.monotonic() < deadline:
        window = the_window(args.pid, args.x, args.y)
        if window is not None:
            shown = [key.partition("|")[2] for key, _ in texts(window)]
            if any(text.startswith(args.text) for text in shown):
                return 0
        time.sleep(0.1)
    print(f"FAIL: no text starting '{args.text}' shown within 10 s; shown: {shown}")
    return 1


def main():
    parser = argparse.ArgumentParser()
    modes = parser.add_subparsers(dest="mode", required=True)
    for mode in ("wait", "measure"):
        p = modes.add_parser(mode)
        p.add_argument("pid", type=int)
        p.add_argument("x", type=int)
        p.add_argument("y", type=int)
        if mode == "wait":
            p.add_argument("text")
        else:
            p.add_argument("screen")
            p.add_argument("window")
            p.add_argument("record")
            p.add_argument("--against")
    args = parser.parse_args()
    if args.mode == "wait":
        return wait(args)

    window = None
    deadline = time.monotonic() + PATIENCE
    while window is None and time.monotonic() < deadline:
        window = the_window(args.pid, args.x, args.y)
        if window is None:
            time.sleep(0.1)
    if window is None:
        print(f"FAIL: no window of process {args.pid} at {args.x},{args.y} in the accessibility tree")
        return 1

    screen = Screen(args.screen)
    light = {}
    if args.against:
        with open(args.against, encoding="utf-8") as f:
            for line in f:
                name, _, ratio = line.rstrip("\n").rpartition("|")
                light[name] = float(ratio)

    failures, measured = [], {}
    for key, area in texts(window):
        found = measure(screen, *area)
        if found is None:
            continue
        ratio, text, background = found
        name = f"{args.window}|{key}"
        measured[name] = ratio
        line = f"{ratio:5.2f}:1  {name}  text #{bytes(text).hex()} on #{bytes(background).hex()}"
        if args.against:
            floor = min(AA, light.get(name, AA) * SAME)
            if ratio < floor:
                failures.append(f"{name}: {ratio:.2f}:1, below {floor:.2f}:1 (light theme: {light.get(name, 0):.2f}:1)")
        print(line)
    if not measured:
        failures.append(f"{args.window}: no text found in the window")
    with open(args.record, "a", encoding="utf-8") as f:
        for name, ratio in measured.items():
            f.write(f"{name}|{ratio:.3f}\n")
    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
