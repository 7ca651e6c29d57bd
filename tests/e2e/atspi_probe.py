#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""Reads the program's windows over AT-SPI, as a screen reader does, and checks
what a user of one would be told.

  atspi_probe.py ready
  atspi_probe.py main PID --values MONTH DAY YEAR --focused NAME [--link PREFIX[|PREFIX]]...
  atspi_probe.py result PID --fact CAPTION VALUE... --caption TEXT... --trait NAME START END...
                 --picture NAME... --tabs NAME... [--link PREFIX]...
  atspi_probe.py flag PID --paragraph TEXT --title TITLE
  atspi_probe.py save PID --row CELL CELL... [--link PREFIX[|PREFIX]]...
  atspi_probe.py alert PID TEXT

Prints what it read; on a mismatch prints FAIL lines, each with what a screen
reader was told and what it should have been told, and exits 1. "link X Y
ADDRESS" lines give the screen centre of each link label and the address it
says it opens, for the caller to click. A --link with alternatives names the
two brand labels, one drawn over the other: only the one in front may be
showing. "ready" fails, with the reason, when
AT-SPI does not answer here (libatspi aborts when it finds no bus at all).
"""
import argparse
import re
import os
import sys
import time

import pyatspi

# How long a wait goes on before it fails; as generous as the shell tests'.
PATIENCE = float(os.environ.get("E2E_PATIENCE", "60"))

TITLE = "Qel Vexora 1.0"
LINK_DESCRIPTION = re.compile(r"^Opens (\S+) in your web browser$")
# A list's own items are hundreds of round trips and tell nothing about the window.
SKIP_BELOW = {"list", "popup menu", "menu bar"}


# Roles by their number: libatspi renamed some (Debian 13's calls a push
# button "button"), and the names below are the ones this probe speaks of.
ROLES = {
    pyatspi.ROLE_ALERT: "alert",
    pyatspi.ROLE_COMBO_BOX: "combo box",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_LINK: "link",
    pyatspi.ROLE_LIST: "list",
    pyatspi.ROLE_MENU_BAR: "menu bar",
    pyatspi.ROLE_PAGE_TAB: "page tab",
    pyatspi.ROLE_PAGE_TAB_LIST: "page tab list",
    pyatspi.ROLE_POPUP_MENU: "popup menu",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_TEXT: "text",
}


def role(obj):
    return ROLES.get(obj.getRole(), obj.getRoleName())


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def visible(obj):
    return obj.getState().contains(pyatspi.STATE_VISIBLE)


def focused(obj):
    return obj.getState().contains(pyatspi.STATE_FOCUSED)


def related(obj, relation):
    targets = []
    for rel in obj.getRelationSet():
        if rel.getRelationType() == relation:
            targets.extend(rel.getTarget(i) for i in range(rel.getNTargets()))
    return targets


def labelled_by(obj):
    return [(target.name, showing(target)) for target in related(obj, pyatspi.RELATION_LABELLED_BY)]


def action_names(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


# Non-characters: U+FDD0..U+FDEF and the last two code points of every plane.
def non_characters(text):
    return sorted({f"U+{ord(c):04X}" for c in text
                   if 0xFDD0 <= ord(c) <= 0xFDEF or (ord(c) & 0xFFFE) == 0xFFFE})


def extents(obj):
    return obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def walk(obj, skip_below=SKIP_BELOW):
    for child in obj:
        if child is None:
            continue
        yield child
        if role(child) not in skip_below:
            yield from walk(child, skip_below)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            app.clear_cache()
            return app
    return None


def windows(pid, roles):
    app = application(pid)
    if app is None:
        return []
    return [w for w in app if w is not None and role(w) in roles and showing(w)]


class Reading:
    """One look at the screen: what was read and what did not match."""

    def __init__(self):
        self.lines, self.problems = [], []

    def read(self, line):
        self.lines.append(line)

    def expect(self, ok, problem):
        if not ok:
            self.problems.append(problem)
        return ok


def poll(look, seconds=PATIENCE):
    """Reads again until nothing is amiss or time is up: the tree follows the
    windows with a small delay."""
    deadline = time.monotonic() + seconds
    while True:
        reading = Reading()
        try:
            look(reading)
        except Exception as error:  # an object went away while being read
            reading.problems.append(f"reading failed: {error!r}")
        if not reading.problems or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    for line in reading.lines:
        print(line)
    for problem in reading.problems:
        print(f"FAIL: {problem}")
    return 1 if reading.problems else 0


def the_frame(r, pid, mark):
    """The showing window titled TITLE that holds an object matching MARK. A
    window may put what it answers before its title, as "ANSWER - TITLE"."""
    for frame in windows(pid, {"frame"}):
        if (frame.name == TITLE or frame.name.endswith(f" - {TITLE}")) and any(mark(o) for o in walk(frame)):
            return frame
    r.expect(False, f"no showing window '{TITLE}' of process {pid} with the expected content")
    return None


def check_links(r, objects, prefixes):
    for alternatives in prefixes:
        starts = alternatives.split("|")
        named = [o for o in objects if any(o.name.startswith(s) for s in starts)]
        for o in named:
            r.read(f"{role(o)} {o.name[:40]!r}: showing={showing(o)}, visible={visible(o)}, "
                   f"actions {action_names(o)}")
            r.expect(role(o) == "link", f"{o.name[:40]!r} is told to be a {role(o)!r}, expected 'link'")
        r.expect(len(named) == len(starts),
                 f"told of {len(named)} objects starting with {starts}, expected {len(starts)}")
        found = [o for o in named if showing(o)]
        if not r.expect(len(found) == 1, f"told that {len(found)} links starting with {starts} are showing, "
                                         f"expected 1: {[o.name[:40] for o in found]}"):
            continue
        for hidden in (o for o in named if o is not found[0]):
            r.expect(not visible(hidden), f"told that the hidden {hidden.name[:40]!r} is visible")
        label = found[0]
        match = LINK_DESCRIPTION.match(label.description)
        r.read(f"link label {label.name!r}: description {label.description!r}")
        r.expect("Press" in action_names(label),
                 f"link {label.name[:40]!r} offers the actions {action_names(label)}, expected 'Press'")
        if r.expect(match is not None, f"link label {label.name!r} does not say what it opens"):
            box = extents(label)
            r.read(f"link {box.x + box.width // 2} {box.y + box.height // 2} {match.group(1)}")


def check_focus(r, objects, name):
    now = [o for o in objects if focused(o)]
    r.read(f"focused: {[(role(o), o.name) for o in now]}")
    r.expect([o.name for o in now] == [name], f"focus should be on {name!r}")


def look_main(r, pid, args):
    frame = the_frame(r, pid, lambda o: role(o) == "push button" and o.name == "Find Vexora")
    if frame is None:
        return
    objects = list(walk(frame))

    entries = [o for o in objects if role(o) == "text" and showing(o)]
    for entry in entries:
        r.read(f"entry {entry.name!r}, labelled by {labelled_by(entry)}, "
               f"focusable={entry.getState().contains(pyatspi.STATE_FOCUSABLE)}")
    names = [e for e in entries if e.name == "Name"]
    if r.expect(len(names) == 1, "one showing entry named 'Name'"):
        state = names[0].getState()
        r.expect(state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_ENABLED),
                 "the Name entry cannot be reached")

    # Which list is which, as a screen reader sees it: its name and the
    # showing labels it is labelled by; its entry is its text. Its items tell
    # the test which list it really is.
    lists = [o for o in objects if role(o) == "combo box" and showing(o)]
    said = {}
    for combo in lists:
        items = combo[0].childCount if combo.childCount else 0
        labels = labelled_by(combo)
        r.read(f"list of {items} items: name {combo.name!r}, text {text_of(combo)!r}, labelled by {labels}")
        heard = {combo.name.casefold()} | {n.casefold() for n, shown in labels if shown}
        said[{12: "month", 31: "day", 151: "year"}.get(items, f"{items} items")] = (combo, heard)
    r.expect(sorted(said) == ["day", "month", "year"], f"three lists of month, day and year, read {sorted(said)}")
    for kind, value in zip(("month", "day", "year"), args.values):
        if kind not in said:
            continue
        combo, heard = said[kind]
        r.expect(f"birth {kind}" in heard, f"the {kind} list is not named or labelled 'Birth {kind}'")
        others = {f"birth {k}" for k in ("month", "day", "year") if k != kind}
        r.expect(not heard & others, f"the {kind} list is also called {sorted(heard & others)}")
        r.expect(text_of(combo) == value, f"the {kind} list reads {text_of(combo)!r}, expected {value!r}")
        r.expect(value not in combo.name, f"the {kind} list is named {combo.name!r}: its entry is said twice")

    buttons = [o for o in objects if role(o) == "push button" and showing(o)]
    r.read(f"buttons: {[b.name for b in buttons]}")
    finds = [b for b in buttons if b.name == "Find Vexora"]
    if r.expect(len(finds) == 1, "one showing button 'Find Vexora'"):
        action = finds[0].queryAction()
        r.expect(any(action.getName(i) for i in range(action.nActions)), "the Find button offers no action")

    check_focus(r, objects, args.focused)
    check_links(r, objects, args.link)


def look_result(r, pid, args):
    frame = the_frame(r, pid, lambda o: role(o) == "page tab list")
    if frame is None:
        return
    objects = list(walk(frame))
    labels = [o for o in objects if role(o) == "label" and showing(o)]
    r.read(f"showing labels: {[l.name for l in labels if len(l.name) < 60]}")

    # Flat review pairs a caption with the value on its line, left to right.
    for caption, value in args.fact:
        captions = [l for l in labels if l.name == caption]
        values = [l for l in labels if l.name == value]
        if not r.expect(len(captions) == 1 and len(values) >= 1,
                        f"caption {caption!r} ({len(captions)}) or value {value!r} ({len(values)}) not read"):
            continue
        c = extents(captions[0])
        on_line = [v for v in values if c.y <= extents(v).y + extents(v).height // 2 <= c.y + c.height
                   and extents(v).x > c.x + c.width]
        r.read(f"{caption}: {value}" if on_line else f"{caption}: ({value!r} not on its line)")
        if not r.expect(bool(on_line), f"{value!r} is not on the line of {caption!r}"):
            continue
        shown = on_line[0]
        said = [t.name for t in related(shown, pyatspi.RELATION_LABELLED_BY)]
        r.expect(said == [caption], f"{value!r} is told to be labelled by {said}, expected [{caption!r}]")
        labels_for = [t.name for t in related(captions[0], pyatspi.RELATION_LABEL_FOR)]
        r.expect(labels_for == [value], f"{caption!r} is told to label {labels_for}, expected [{value!r}]")
        # Read in order, each value right after its caption.
        after = objects[objects.index(captions[0]) + 1] if captions[0] in objects[:-1] else None
        r.expect(after is not None and after.name == value,
                 f"after {caption!r} a screen reader reads {after.name if after else None!r}, expected {value!r}")

    for name, start, end in args.trait:
        boxes = [o for o in objects if role(o) == "text" and o.name == name and showing(o)]
        if not r.expect(len(boxes) == 1, f"one showing text box named {name!r}"):
            continue
        text = text_of(boxes[0])
        r.read(f"text box {name!r} ({len(text)} characters): {text[:50]!r} ... {text[-40:]!r}")
        r.expect(text.startswith(start) and text.endswith(end), f"{name!r} does not read the whole traits text")

    for name in args.picture:
        pictures = [o for o in objects if o.name == name]
        r.read(f"picture {name!r}: " + ", ".join(
            f"{role(p)} {'showing' if showing(p) else 'not showing'}" for p in pictures))
        r.expect(len(pictures) == 1 and showing(pictures[0]), f"no single showing object named {name!r}")

    for caption in args.caption:
        r.expect(any(l.name == caption for l in labels), f"caption {caption!r} not read")

    # A tab strip is named after its current tab; its tabs name the pages,
    # and may go on to say what each page answers.
    tabs = [o for o in objects if role(o) == "page tab list" and showing(o)]
    pages = [[p.name for p in t if role(p) == "page tab"] for t in tabs]
    r.read(f"tab strip {[t.name for t in tabs]}, tabs {pages}")
    r.expect(len(pages) == 1 and len(pages[0]) == len(args.tabs)
             and all(n == want or n.startswith(want + ". ") for n, want in zip(pages[0], args.tabs)),
             f"the page tabs do not read {args.tabs}")
    check_links(r, objects, args.link)


def look_flag(r, pid, args):
    frame = the_frame(r, pid, lambda o: role(o) == "page tab list" and o.name.startswith("Vexora Details"))
    if frame is None:
        return
    objects = list(walk(frame))
    labels = [o for o in objects if role(o) == "label" and showing(o)]
    paragraphs = [l for l in labels if l.name.startswith(args.paragraph[:20])]
    if not r.expect(len(paragraphs) == 1, f"told of {len(paragraphs)} showing paragraphs starting with "
                                          f"{args.paragraph[:20]!r}, expected 1"):
        return
    told = paragraphs[0].name
    r.read(f"flag paragraph: {told!r}")
    r.expect(told == args.paragraph, f"the flag paragraph is told as {told!r}, expected {args.paragraph!r}")
    alone = [f"{role(o)} {o.name!r}" for o in objects if o.name.strip() == args.title]
    r.expect(not alone, f"the title is also told on its own: {alone}")


def look_save(r, pid, args):
    dialogs = [w for w in windows(pid, {"dialog", "frame"})
               if w.name == TITLE and any(role(o) == "text" and o.name == "Reading" for o in walk(w))]
    if not r.expect(len(dialogs) == 1, f"one showing save window with a text 'Reading', found {len(dialogs)}"):
        return
    objects = list(walk(dialogs[0]))
    box = next(o for o in objects if role(o) == "text" and o.name == "Reading")
    text = text_of(box)
    r.read(f"reading ({len(text)} characters): {text[:120]!r} ...")
    bad = non_characters(text)
    r.expect(not bad, f"the reading's text holds the non-characters {bad}")
    lines = text.split("\n")
    for cells in args.row:
        line = "\t".join(cells)
        r.expect(line in lines, f"no line of the reading reads {line!r}")
    # Asked piece by piece, as a screen reader moving by line does.
    text_iface = box.queryText()
    offset, pieces = 0, 0
    while offset < text_iface.characterCount and pieces < 400:
        content, _, end = text_iface.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        bad = non_characters(content)
        r.expect(not bad, f"the line at {offset} holds the non-characters {bad}: {content!r}")
        offset, pieces = max(end, offset + 1), pieces + 1
    check_links(r, objects, args.link)


def look_alert(r, pid, args):
    alerts = windows(pid, {"alert"})
    if not r.expect(len(alerts) == 1, f"one showing alert, found {len(alerts)}"):
        return
    alert = alerts[0]
    objects = list(walk(alert))
    texts = [o.name for o in objects if role(o) == "label" and o.name]
    buttons = [o.name for o in objects if role(o) == "push button"]
    r.read(f"alert {alert.name!r}: labels {texts}, buttons {buttons}")
    r.expect(alert.name == "Qel Vexora", f"the alert is titled {alert.name!r}")
    r.expect(args.text in texts, f"the alert does not say {args.text!r}")
    r.expect(buttons == ["OK"], "the alert's only button is not OK")


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="mode", required=True)
    sub.add_parser("ready")
    p = sub.add_parser("main")
    p.add_argument("pid", type=int)
    p.add_argument("--values", nargs=3, required=True)
    p.add_argument("--focused", required=True)
    p.add_argument("--link", action="append", default=[])
    p = sub.add_parser("result")
    p.add_argument("pid", type=int)
    p.add_argument("--fact", nargs=2, action="append", default=[])
    p.add_argument("--trait", nargs=3, action="append", default=[])
    p.add_argument("--caption", action="append", default=[])
    p.add_argument("--tabs", nargs="+", default=[])
    p.add_argument("--picture", action="append", default=[])
    p.add_argument("--link", action="append", default=[])
    p = sub.add_parser("flag")
    p.add_argument("pid", type=int)
    p.add_argument("--paragraph", required=True)
    p.add_argument("--title", required=True)
    p = sub.add_parser("save")
    p.add_argument("pid", type=int)
    p.add_argument("--row", nargs="+", action="append", default=[])
    p.add_argument("--link", action="append", default=[])
    p = sub.add_parser("alert")
    p.add_argument("pid", type=int)
    p.add_argument("text")
    args = parser.parse_args()

    if args.mode == "ready":
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            print(f"AT-SPI desktop answers with {desktop.childCount} applications")
            return 0
        except Exception as error:
            print(f"the AT-SPI registry does not answer: {error}")
            return 1
    look = {"main": look_main, "result": look_result, "flag": look_flag, "save": look_save,
            "alert": look_alert}[args.mode]
    return poll(lambda r: look(r, args.pid, args))


if __name__ == "__main__":
    sys.exit(main())
