#!/usr/bin/env bash
# A run of tools/test-debian.sh that fails inside the new system, with a
# process of its own still running there, leaves nothing behind: no tree, no
# mount and no process in or under its folder.
# Usage: test_debian_fails.sh [DIST]  (as root, with mmdebstrap or
# debootstrap and the network; exits 77, skipped, without them)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
dist=${1:-bookworm}
if [ "$(id -u)" -ne 0 ] || { ! command -v mmdebstrap >/dev/null 2>&1 && ! command -v debootstrap >/dev/null 2>&1; }; then
    echo "skipped: needs root and mmdebstrap or debootstrap"
    exit 77
fi

dir=$(mktemp -d "${TMPDIR:-/var/tmp}/pegvault-test-debian-fails.XXXXXX")
# within DIR: processes whose root or working folder lies in DIR.
within() {
    local proc path
    for proc in /proc/[0-9]*; do
        for path in root cwd; do
            case $(readlink "$proc/$path" 2>/dev/null) in
                "$1" | "$1"/*)
                    echo "${proc#/proc/}"
                    break
                    ;;
            esac
        done
    done
}
finish() {
    local status=$? pid
    for pid in $(within "$dir"); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf --one-file-system "$dir"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

status=0
PEGVAULT_TEST_DEBIAN_PLANT=1 TMPDIR="$dir" JOBS=2 "$here/../../tools/test-debian.sh" "$dist" \
    >"$dir.log" 2>&1 || status=$?
cat "$dir.log"
log=$(cat "$dir.log")
rm -f "$dir.log"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
grep -q 'planted failure inside Debian' <<<"$log" || fail "the run never came to the planted failure"
[ "$status" -ne 0 ] || fail "the failed run ended with status 0"
left=$(find "$dir" -mindepth 1 -maxdepth 1)
[ -z "$left" ] || fail "the run left $left"
mounts=$(awk -v dir="$dir" 'index($5, dir) == 1 { print $5 }' /proc/self/mountinfo)
[ -z "$mounts" ] || fail "the run left mounts: $mounts"
processes=$(within "$dir")
[ -z "$processes" ] || fail "the run left processes: $(ps -o pid=,args= -p "${processes//$'\n'/,}")"
echo "the failed run left no tree, mount or process"
