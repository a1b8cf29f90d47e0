#!/bin/sh
# Usage: package.sh SOURCE_DIR VERSION [JOBS]
# Makes the Debian packages as `make package` does (tools/build-package.sh),
# twice, each time from a fresh copy of the sources with fresh file times:
# once with the build folder inside the sources, once from a copy elsewhere
# into a build folder outside it, under umask 002. It checks them as a
# distribution would: both builds give the same two files, with no build
# folder in the debug symbols; lintian reports no error and no warning on
# either; the package has the project's version, recommends Qt's
# translations, and holds the game where Debian keeps games, without
# RUNPATH, hardened as hardening-check sees it; its debug symbols are in the
# pegvault-dbgsym package, under the game's build ID, listed in its md5sums
# as installed, with the game's documentation.
# Each build runs JOBS compilers (2 when not given), no more than the cores
# this process may use (nproc) nor than JOBS in the environment, which is
# what `make test` gives ctest.
set -eu

source=$1 version=$2 jobs=${3:-2}
cores=$(nproc)
[ "$jobs" -le "$cores" ] || jobs=$cores
case ${JOBS:-} in
    '' | *[!0-9]*) ;;
    *) [ "$JOBS" -lt 1 ] || [ "$jobs" -le "$JOBS" ] || jobs=$JOBS ;;
esac

for tool in lintian dpkg-deb readelf hardening-check tar strings; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# build NAME SOURCES BUILD_DIR UMASK: the packages made from a fresh copy of
# the sources in SOURCES, built in BUILD_DIR under UMASK, in $work/NAME.
build() {
    mkdir "$2" "$work/$1"
    # -m: each file gets the time it is copied at.
    tar -C "$source" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$2" -xmf -
    if ! (umask "$4" && "$2/tools/build-package.sh" "$3" "$jobs") >"$work/$1.log" 2>&1; then
        cat "$work/$1.log" >&2
        echo "FAIL: the package could not be made" >&2
        exit 1
    fi
    mv "$3"/*.deb "$3"/*.ddeb "$work/$1"
}

build first "$work/src" "$work/src/build/package" 022
build second "$work/elsewhere" "$work/apart" 002
for file in "$work"/first/*; do
    name=${file##*/}
    if [ ! -f "$work/second/$name" ]; then
        fail "the second build made no $name"
    elif ! cmp -s "$file" "$work/second/$name"; then
        mkdir -p "$work/a" "$work/b"
        dpkg-deb -R "$file" "$work/a/$name" && dpkg-deb -R "$work/second/$name" "$work/b/$name"
        differing=$(diff -rq --no-dereference "$work/a/$name" "$work/b/$name" | sed "s|$work/[ab]/||g" || true)
        dpkg-deb -c "$file" >"$work/a.list" && dpkg-deb -c "$work/second/$name" >"$work/b.list"
        headers=$(diff "$work/a.list" "$work/b.list" || true)
        fail "two builds of one commit give different $name: ${differing:-same files}${headers:+, archive entries differ:
$headers}"
    fi
done

deb=$work/first/pegvault_${version}_$(dpkg --print-architecture).deb
dbgsym=$work/first/pegvault-dbgsym_${version}_$(dpkg --print-architecture).ddeb
[ -f "$deb" ] || { ls "$work/first" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }

# Every tag is listed, the pedantic and experimental ones too; errors and
# warnings fail the test.
for package in "$deb" "$dbgsym"; do
    if ! lintian --pedantic --info --display-experimental --fail-on error,warning --tag-display-limit 0 \
        "$package" >"$work/lintian.log" 2>&1; then
        grep -v 'running with root privileges' "$work/lintian.log" >&2 || true
        fail "lintian reports the above on $(basename "$package")"
    fi
done

stated=$(dpkg-deb -f "$deb" Version)
[ "$stated" = "$version" ] || fail "the package has version '$stated', the project is $version"
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = qt6-translations-l10n ] \
    || fail "the package recommends '$recommends', not qt6-translations-l10n (Qt's Yes and No in the player's language)"

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/games/pegvault"
[ -x "$program" ] || { echo "FAIL: the package has no executable usr/games/pegvault" >&2; exit 1; }

if readelf -dW "$program" | grep -cE '\((RUNPATH|RPATH)\)' >/dev/null; then
    fail "usr/games/pegvault has a $(readelf -dW "$program" | grep -oE '(RUNPATH|RPATH).*')"
fi

# The debug symbols: the game's build ID names their file in the dbgsym package.
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
symbols="usr/lib/debug/.build-id/$(echo "$build_id" | cut -c1-2)/$(echo "$build_id" | cut -c3-).debug"
if [ ! -f "$dbgsym" ]; then
    fail "no debug symbols package $(basename "$dbgsym")"
else
    dpkg-deb -x "$dbgsym" "$work/dbgsym"
    [ "$(dpkg-deb -f "$dbgsym" Depends)" = "pegvault (= $version)" ] \
        || fail "pegvault-dbgsym depends on '$(dpkg-deb -f "$dbgsym" Depends)'"
    if [ -z "$build_id" ] || ! readelf -SW "$work/dbgsym/$symbols" 2>/dev/null | grep -c '\.debug_info' >/dev/null; then
        fail "pegvault-dbgsym has no $symbols with the game's debug symbols"
    fi
    # dpkg --verify checks the files md5sums lists, by their installed path.
    listed=$(dpkg-deb --ctrl-tarfile "$dbgsym" | tar -xOf - ./md5sums | awk '{ print $2 }')
    [ "$listed" = "$symbols" ] || fail "pegvault-dbgsym's md5sums lists '$listed', not $symbols"
    mode=$(stat -c %a "$work/dbgsym/$symbols" 2>/dev/null || true)
    [ "$mode" = 644 ] || fail "$symbols has mode $mode, not 644"
    [ "$(readlink "$work/dbgsym/usr/share/doc/pegvault-dbgsym")" = pegvault ] \
        || fail "pegvault-dbgsym's documentation is not the game's (usr/share/doc/pegvault-dbgsym -> pegvault)"
    # Neither build folder nor copy of the sources is named in the symbols.
    for folder in "$work/src" "$work/elsewhere" "$work/apart"; do
        if strings -a "$work/dbgsym/$symbols" | grep -cF "$folder" >/dev/null; then
            fail "the debug symbols name the build's folder $folder"
        fi
    done
fi
! readelf -SW "$program" | grep -c '\.debug_info' >/dev/null || fail "usr/games/pegvault is shipped with its debug symbols"

# compiled_with FLAG: every part of the game was compiled with FLAG, as its
# debug symbols record.
compiled_with() {
    producers=$(readelf --debug-dump=info "$work/dbgsym/$symbols" 2>/dev/null | grep 'DW_AT_producer')
    [ -n "$producers" ] && ! printf '%s\n' "$producers" | grep -vc -- "$1" >/dev/null
}

# can_mark_cet: the C library's start files let the linker mark a program as
# built for control-flow protection (Debian 12's do not).
can_mark_cet() {
    printf 'int main() { return 0; }\n' >"$work/probe.cpp"
    c++ -fcf-protection -o "$work/probe" "$work/probe.cpp" 2>/dev/null \
        && readelf -nW "$work/probe" | grep -c 'x86 feature: IBT, SHSTK' >/dev/null
}

report=$(hardening-check "$program" 2>&1 || true)
# hardened WHAT: hardening-check reports WHAT as present.
hardened() {
    printf '%s\n' "$report" | grep -c "^ *$1: yes" >/dev/null || fail "hardening-check: $(printf '%s\n' "$report" | grep "^ *$1:")"
}
hardened "Position Independent Executable"
hardened "Stack protected"
hardened "Fortify Source functions"
hardened "Read-only relocations"
hardened "Immediate binding"
# The probes of stack clash protection are only there for a stack frame
# larger than a page, which the game may not have: then the flag is checked.
if ! printf '%s\n' "$report" | grep -c "Stack clash protection: unknown, no -fstack-clash-protection instructions found" >/dev/null \
    || ! compiled_with -fstack-clash-protection; then
    hardened "Stack clash protection"
fi
case $(uname -m) in
    x86_64 | i?86)
        if can_mark_cet; then
            hardened "Control flow integrity"
        else
            compiled_with -fcf-protection || fail "the game is not compiled with -fcf-protection"
        fi
        ;;
esac

[ "$failures" -eq 0 ]
