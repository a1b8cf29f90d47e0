#!/bin/sh
# Usage: tools/test-debian.sh DIST [TARGET...]
# Makes a fresh minimal Debian system (DIST: bookworm, trixie or sid) from
# the mirror this machine's apt uses, clones the checkout's HEAD into it, and
# runs `make TARGET` there for each TARGET in turn (`test` when none is
# given), as root: the first target finds nothing installed and installs
# what it needs itself, and each one after it installs what it needs beyond
# that. After `make package`, the two packages it made are installed with
# apt, verified and purged there (tests/packaging/installs.sh). After each
# target the clone is cleaned back to the commit, so that the next one
# starts from the checkout as cloned. The system is unmounted and removed
# however the run ends. Needs root, and mmdebstrap or debootstrap.
# PEGVAULT_TEST_DEBIAN_PLANT=1 is for the test of this script: the run fails
# inside the new system instead of running make, and leaves a process
# running there.
set -eu

usage() {
    echo "usage: $0 bookworm|trixie|sid [make target...]" >&2
    exit 2
}

fail() {
    echo "test-debian: $*" >&2
    exit 1
}

[ $# -ge 1 ] || usage
dist=$1
shift
case $dist in
    bookworm | trixie | sid) ;;
    *) usage ;;
esac
[ $# -ge 1 ] || set -- test

# chroot, mount and debootstrap live in the system folders.
PATH=$PATH:/usr/sbin:/sbin
[ "$(id -u)" -eq 0 ] || fail "must run as root: it mounts /proc, /sys and /dev into the new system and enters it with chroot"
for tool in git mount umount chroot unshare; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
# in_checkout DIR GIT_ARGUMENT...: what git answers in DIR; stops with the
# first line git says when it cannot read the checkout there (a folder that
# another user owns: "detected dubious ownership", see the README).
in_checkout() {
    dir=$1
    shift
    said=$(git -C "$dir" "$@" 2>&1) || fail "git cannot read the checkout in $dir: $(printf '%s\n' "$said" | sed -n 1p)"
    printf '%s\n' "$said"
}
checkout=$(in_checkout "$(dirname "$0")" rev-parse --show-toplevel)
head=$(in_checkout "$checkout" rev-parse HEAD)

if command -v mmdebstrap >/dev/null 2>&1; then
    bootstrap=mmdebstrap
elif command -v debootstrap >/dev/null 2>&1; then
    bootstrap=debootstrap
else
    fail "neither mmdebstrap nor debootstrap is installed (apt-get install mmdebstrap)"
fi

# mirror_uri: the first Debian archive (not the security one) that apt reads,
# from the deb822 sources or else the one-line sources.list.
mirror_uri() {
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] || continue
        awk 'tolower($1) == "uris:" { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }' "$sources"
    done
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { if ($i !~ /security/) print $i; break } }' "$list"
    done
}
mirror=$(mirror_uri | sed -n 1p)
[ -n "$mirror" ] || fail "no Debian mirror found in /etc/apt/sources.list or /etc/apt/sources.list.d"

jobs=${JOBS:-$(nproc)}

work=$(mktemp -d "${TMPDIR:-/var/tmp}/pegvault-$dist.XXXXXX")
root=$work/root

# unmount_all: the mounts of the current system, if any are left.
unmount_all() {
    for mounted in dev/shm dev/pts dev sys proc; do
        if mountpoint -q "$root/$mounted" 2>/dev/null; then
            umount -l "$root/$mounted" || true
        fi
    done
}

# The system is entered in a mount namespace of its own, so its mounts are
# never seen outside and go when the namespace does; the inner run unmounts
# them too, and this removes what is left, never crossing into a mount.
cleanup() {
    status=$?
    trap - EXIT INT TERM HUP
    unmount_all
    rm -rf --one-file-system "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# fresh_system: a minimal Debian $dist in $root with git and make, and the
# checkout's HEAD cloned into /root/pegvault.
fresh_system() {
    echo "test-debian: making a minimal Debian $dist from $mirror in $root"
    case $bootstrap in
        mmdebstrap)
            # Unstable's Release file is valid for a week only, and a mirror
            # that serves a snapshot of the archive keeps one long past that
            # date (apt in the new system is told the same below).
            mmdebstrap --quiet --variant=minbase --include=git,make,ca-certificates \
                --aptopt='Acquire::Check-Valid-Until "false"' "$dist" "$root" "$mirror" \
                || fail "mmdebstrap could not make a Debian $dist system"
            ;;
        debootstrap)
            debootstrap --variant=minbase --include=git,make,ca-certificates "$dist" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 \
                || { cat "$work/debootstrap.log" >&2; fail "debootstrap could not make a Debian $dist system"; }
            ;;
    esac

    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99pegvault-snapshot"
    # What the tests' dbus and the screen reader's user need from a booted system.
    od -An -tx1 -N16 /dev/urandom | tr -d ' \n' >"$root/etc/machine-id"
    echo >>"$root/etc/machine-id"
    cp /etc/resolv.conf "$root/etc/resolv.conf"

    echo "test-debian: cloning $head"
    if ! { git clone --quiet --no-checkout "$checkout" "$root/root/pegvault" \
        && git -C "$root/root/pegvault" fetch --quiet "$checkout" HEAD \
        && git -C "$root/root/pegvault" checkout --quiet --detach FETCH_HEAD; } 2>"$work/git.log"; then
        fail "git cannot clone $checkout: $(sed -n 1p "$work/git.log")"
    fi
}

# inside COMMAND...: runs COMMAND in the system, in /root/pegvault, as root.
inside() {
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --mount --propagation private sh -eu -c '
        root=$1 plant=$2
        shift 2
        unmount() {
            # Whatever the run left behind inside the system goes first.
            for process in /proc/[0-9]*; do
                if [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ]; then
                    kill -9 "${process#/proc/}" 2>/dev/null || true
                fi
            done
            for mounted in dev/shm dev/pts dev sys proc; do
                umount -l "$root/$mounted" 2>/dev/null || true
            done
        }
        trap unmount EXIT
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --bind /dev "$root/dev"
        mount --bind /dev/pts "$root/dev/pts"
        mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
        if [ -n "$plant" ]; then
            chroot "$root" /bin/sleep 600 &
            until [ "$(readlink "/proc/$!/root")" = "$root" ]; do sleep 0.1; done
            echo "test-debian: planted failure inside Debian, pid $! left running"
            exit 1
        fi
        chroot "$root" /usr/bin/env -i --chdir=/root/pegvault HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    ' test-debian "$root" "${PEGVAULT_TEST_DEBIAN_PLANT:-}" "$@"
}

fresh_system
for target in "$@"; do
    echo "test-debian: make $target in Debian $dist"
    inside make JOBS="$jobs" "$target" || fail "make $target failed in Debian $dist"
    if [ "$target" = package ]; then
        inside sh tests/packaging/installs.sh build/package \
            || fail "the packages of make package do not install, verify and purge cleanly in Debian $dist"
    fi
    inside git clean -xdfq || fail "git cannot clean the clone in Debian $dist after make $target"
    echo "test-debian: make $target passed in Debian $dist"
done
