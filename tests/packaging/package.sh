#!/bin/sh
# Usage: package.sh CPACK BUILD_DIR VERSION CONFIG
# Makes the Debian package from the build tree, as `make package` does, and
# checks it as a distribution would: lintian reports no error and no warning,
# the package has the project's version, the game is where Debian keeps games
# and, in the builds that ship, is linked with full RELRO.
set -eu

cpack=$1 build=$2 version=$3 config=$4

for tool in lintian dpkg-deb readelf; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not make the package" >&2
    exit 1
fi
deb=$(ls "$work"/*.deb)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Every tag is listed; errors and warnings fail the test.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
    grep -v 'running with root privileges' "$work/lintian.log" >&2 || true
    fail "lintian reports the above"
fi

stated=$(dpkg-deb -f "$deb" Version)
[ "$stated" = "$version" ] || fail "the package has version '$stated', the project is $version"

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/games/pegvault"
[ -x "$program" ] || fail "the package has no executable usr/games/pegvault"

case $config in
    Release | RelWithDebInfo | MinSizeRel)
        if [ -x "$program" ]; then
            readelf -lW "$program" | grep -q GNU_RELRO || fail "usr/games/pegvault has no RELRO segment"
            readelf -dW "$program" | grep -q 'FLAGS.*BIND_NOW' \
                || fail "usr/games/pegvault does not bind every symbol at start (no BIND_NOW)"
        fi
        ;;
    *) echo "package.sh: the $config build is not linked for shipping; RELRO not checked" ;;
esac

[ "$failures" -eq 0 ]
