#!/bin/sh
# Usage: installs.sh PACKAGE_DIR
# As root, on a system of its own (tools/test-debian.sh runs it after
# `make package`): installs the two packages in PACKAGE_DIR, the game and its
# debug symbols, with apt, as the README says; dpkg --verify finds every file
# of both as shipped, the debug symbols included; an ordinary user's shell
# finds the game by its name; purging both leaves none of their files behind.
set -eu

dir=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ "$(id -u)" -eq 0 ] || { echo "installs.sh installs packages: run it as root, on a system of its own" >&2; exit 1; }
deb=$(find "$dir" -maxdepth 1 -name 'pegvault_*.deb')
dbgsym=$(find "$dir" -maxdepth 1 -name 'pegvault-dbgsym_*.ddeb')
if [ ! -f "$deb" ] || [ ! -f "$dbgsym" ]; then
    ls "$dir" >&2
    echo "FAIL: no pegvault .deb and .ddeb in $dir" >&2
    exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
export DEBIAN_FRONTEND=noninteractive
# apt takes a local file by a path that says it is one.
case $deb in /* | ./*) ;; *) deb=./$deb dbgsym=./$dbgsym ;; esac
apt-get install -y -q --no-install-recommends "$deb" "$dbgsym" >"$log" 2>&1 \
    || { cat "$log" >&2; echo "FAIL: apt could not install both packages" >&2; exit 1; }

for package in pegvault pegvault-dbgsym; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
    [ "$status" = "ii " ] || fail "$package is not installed after apt install (status '$status')"
    # dpkg --verify prints a line for each file that differs or is missing.
    verified=$(dpkg --verify "$package" 2>&1) || fail "dpkg --verify $package exited with an error"
    [ -z "$verified" ] || fail "dpkg --verify $package: $verified"
done

# Every file md5sums lists is checked: the debug symbols are among them.
symbols=$(dpkg -L pegvault-dbgsym | grep '\.debug$' || true)
if [ -z "$symbols" ] || [ ! -f "$symbols" ]; then
    fail "pegvault-dbgsym installs no .debug file"
else
    grep -qF " ${symbols#/}" /var/lib/dpkg/info/pegvault-dbgsym.md5sums \
        || fail "dpkg's md5sums for pegvault-dbgsym do not list $symbols"
fi
[ -f /usr/share/doc/pegvault-dbgsym/copyright ] || fail "pegvault-dbgsym has no /usr/share/doc/pegvault-dbgsym/copyright"

# An ordinary user's PATH has /usr/games; root's has not.
[ "$(env PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games pegvault --version)" = "Pegvault $(dpkg-query -W -f='${Version}' pegvault)" ] \
    || fail "pegvault --version from an ordinary user's PATH does not answer with the package's version"

apt-get purge -y -q pegvault pegvault-dbgsym >"$log" 2>&1 \
    || { cat "$log" >&2; fail "apt could not purge both packages"; }
for package in pegvault pegvault-dbgsym; do
    ! dpkg-query -W "$package" >/dev/null 2>&1 || fail "$package is still known to dpkg after purge"
done
for path in /usr/games/pegvault /usr/share/doc/pegvault /usr/share/doc/pegvault-dbgsym $symbols; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path is left after purge"
    fi
done

[ "$failures" -eq 0 ]
