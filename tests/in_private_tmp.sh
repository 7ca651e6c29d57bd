#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Runs one test with a temporary folder of its own (TMPDIR) and fails it if
# anything the test made there is left when it ends: nothing of a test run
# may stay behind on the machine.
# Usage: in_private_tmp.sh PROGRAM [ARGUMENT ...]
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv-test.XXXXXX") || exit 1
# Like /tmp: tests that act as another user make their folders here too.
chmod 1777 "$tmp"
status=0
TMPDIR=$tmp "$@" || status=$?
left=$(cd "$tmp" && find . -mindepth 1 -maxdepth 3 | head -20)
rm -rf "$tmp"
if [ -n "$left" ] && [ "$status" = 0 ]; then
    echo "FAIL: the test left this behind in its temporary folder:"
    echo "$left"
    exit 1
fi
exit "$status"
