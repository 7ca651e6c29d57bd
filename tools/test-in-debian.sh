#!/bin/bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Runs `make test` from the committed HEAD inside a minimal Debian root made
# afresh, as a new user's machine is, so that one machine proves both
# releases, whatever else it has installed itself.
#
# Usage: tools/test-in-debian.sh RELEASE ROOT-FOLDER [COMMAND ...]
#   RELEASE is 12 or 13.
#   COMMAND runs in the clone instead of `make test`, for instance
#   `make test` for a whole run or `sh -c 'make test; ctest --test-dir
#   build-test -R e2e_reading --output-on-failure'` for one test again.
#   With DEBIAN_REUSE=1 the clone of the last run is moved to HEAD and
#   keeps its build folders, instead of being cloned anew.
#
# The root is made with debootstrap from the archive this machine's apt
# already uses, and kept: a later run reuses it, and the packages that
# `make test` installed there stay installed. Everything mounted into the
# root is unmounted again, and every process left inside it is ended, on
# any exit, interruptions included.
set -euo pipefail

usage="usage: test-in-debian.sh 12|13 ROOT-FOLDER [COMMAND ...]"
release=${1:?$usage}
root=$(realpath -m "${2:?$usage}")
shift 2
[ $# -gt 0 ] || set -- make test
src=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
case "$release" in
12) suite=bookworm ;;
13) suite=trixie ;;
*) echo "$usage"; exit 2 ;;
esac
me="test-in-debian $release"

[ "$(id -u)" = 0 ] || { echo "$me: debootstrap and chroot need root"; exit 1; }
for tool in debootstrap git; do
    command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin:/sbin
    command -v "$tool" >/dev/null || { echo "$me: $tool is not installed"; exit 1; }
done

# The archive this machine installs Debian from: the source of its own
# release's main component.
mirror=${DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    mirror=$(apt-cache policy | sed -n "s|^ *[0-9]* \(https\?://[^ ]*\) $codename/main .*|\1|p" | head -1)
fi
[ -n "$mirror" ] || { echo "$me: no Debian archive found in apt's sources (set DEBIAN_MIRROR)"; exit 1; }

mounts=()
end_inside() {
    # Any process whose root is the Debian root (a server a test left,
    # a build still running after an interruption) would hold the mounts.
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "$pid" 2>/dev/null
    done
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -R "${mounts[i]}" 2>/dev/null || umount -R -l "${mounts[i]}" 2>/dev/null || true
    done
    mounts=()
}
trap end_inside EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_into() { # mount_into TARGET MOUNT-ARGUMENTS...
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts+=("$target")
}

if [ ! -e "$root/.qv-root-ready" ]; then
    echo "$me: making a Debian $release root in $root from $mirror"
    # A half-made root from an interrupted run is made again from scratch.
    if [ -d "$root" ]; then
        end_inside
        rm -rf --one-file-system "$root"
    fi
    mkdir -p "$root"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
        tail -20 "$root.debootstrap.log"
        echo "$me: debootstrap failed"
        exit 1
    }
    echo "deb $mirror $suite main" >"$root/etc/apt/sources.list"
    # apt's own settings of this machine (a snapshot archive's dates, say).
    for f in /etc/apt/apt.conf.d/99*; do
        [ -f "$f" ] && cp "$f" "$root/etc/apt/apt.conf.d/"
    done
    # Packages installed in the root must not start their services there.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    touch "$root/.qv-root-ready"
fi

mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --rbind /dev
mount --make-rslave "$root/dev"
mount_into /tmp -t tmpfs tmpfs

inside() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" "$@"
}

inside sh -c 'dpkg-query -W -f="\${Status}" make 2>/dev/null | grep -q "ok installed" &&
              dpkg-query -W -f="\${Status}" git 2>/dev/null | grep -q "ok installed" ||
              { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq make git >/dev/null; }'

clone=$root/work/qel-vexora
if [ "${DEBIAN_REUSE:-}" = 1 ] && [ -d "$clone/.git" ]; then
    # For a developer's repeated runs: the same clone moved to HEAD, its
    # build folders kept, everything else as committed.
    git -C "$clone" fetch -q "$src" HEAD
    git -C "$clone" reset -q --hard FETCH_HEAD
    git -C "$clone" clean -q -fdx -e /build -e /build-test -e /build-sanitize
else
    rm -rf --one-file-system "$root/work"
    mkdir -p "$root/work"
    git clone -q --no-hardlinks "$src" "$clone"
fi
echo "$me: $* in Debian $(cat "$root/etc/debian_version") at $(git -C "$src" rev-parse --short HEAD)"
start=$(date +%s)
status=0
# In the background and waited for: a signal to this script then runs its
# trap at once (bash defers traps while a foreground command runs), and the
# trap ends everything inside the root.
inside sh -c 'cd /work/qel-vexora && exec "$@"' sh "$@" &
wait $! || status=$?
echo "$me: $* in Debian $release ended with status $status after $(($(date +%s) - start)) s"
exit "$status"
