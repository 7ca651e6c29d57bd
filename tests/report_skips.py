#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""Names every test that did not run, or ran only in part, and why.

CTest counts a skipped test as neither passed nor failed and a test whose
functions skipped some cases as passed, so "100% tests passed" can hide
work that never ran. This reads CTest's JUnit reports and prints, as the
suite's last lines, how many tests skipped and the reason each gave:
a shell test's "SKIP: reason" line, or QtTest's "SKIP   : function() reason".

Usage: report_skips.py RESULTS.xml [RESULTS.xml ...]   (missing files are named)
"""
import re
import sys
import xml.etree.ElementTree as ET

SHELL_SKIP = re.compile(r"^SKIP: (.*)$", re.M)
QTEST_SKIP = re.compile(r"^SKIP\s+: (\S+\(.*?\)) (.*)$", re.M)
QTEST_TOTALS = re.compile(r"^Totals: .*?(\d+) skipped", re.M)


def reasons(output):
    found = [m.group(1).strip() for m in SHELL_SKIP.finditer(output)]
    found += [f"{m.group(1)} {m.group(2).strip()}" for m in QTEST_SKIP.finditer(output)]
    # Should the lines themselves be cut from the report, QtTest's totals still count them.
    for m in QTEST_TOTALS.finditer(output):
        if int(m.group(1)) and not found:
            found.append(f"{m.group(1)} cases (their lines were cut from the report)")
    return found


def main(paths):
    whole, partial, counted, missing = [], [], 0, []
    for path in paths:
        try:
            suite = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            missing.append(f"{path}: {error}")
            continue
        for case in suite.iter("testcase"):
            counted += 1
            name = case.get("name", "?")
            output = "".join(node.text or "" for node in case.iter("system-out"))
            found = reasons(output)
            if case.get("status") in ("notrun", "disabled") or case.find("skipped") is not None:
                skipped = case.find("skipped")
                message = skipped.get("message", "") if skipped is not None else ""
                whole.append((name, found[:1] or [message or "no reason given"]))
            elif case.get("status") == "run" and found and case.find("failure") is None:
                partial.append((name, found))
    for name, why in whole:
        print(f"  {name}: did not run: {why[0]}")
    for name, why in partial:
        for line in why:
            print(f"  {name}: skipped {line}")
    for line in missing:
        print(f"  no results read from {line}")
    if whole or partial or missing:
        print(f"Skipped: {len(whole)} tests did not run and {len(partial)} ran only in part, "
              f"of {counted} (reasons above)")
    else:
        print(f"Skipped: none; all {counted} tests ran in full")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
