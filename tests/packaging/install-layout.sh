#!/bin/sh
# Usage: install-layout.sh CMAKE BUILD_DIR SOURCE_DIR GAMESDIR DATADIR MANDIR DOCDIR VERSION
# Installs the build tree into a fresh prefix and checks that the program,
# the desktop entry, the metainfo and every icon land where desktops look
# for them, unchanged, and that each PNG is as big as its folder says; that
# the manual page, the copyright file and the changelog are where Debian
# wants them; that the program has no RUNPATH; and that every place that
# states the version states VERSION.
set -eu

cmake=$1 build=$2 source=$3 gamesdir=$4 datadir=$5 mandir=$6 docdir=$7 version=$8
id=org.pegvault.Pegvault

prefix=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# same_file INSTALLED SOURCE [TREE]: the installed file is SOURCE of the
# source tree, or of TREE (the build tree for configured and translated files).
same_file() {
    if [ ! -f "$prefix/$1" ]; then
        fail "$1 is not installed"
    elif ! cmp -s "$prefix/$1" "${3:-$source}/$2"; then
        fail "$1 differs from $2"
    fi
}

# same_version WHAT STATED: the version WHAT states is the project's.
same_version() {
    [ "$2" = "$version" ] || fail "$1 states version '$2', the project is $version"
}

# png_size FILE: prints WIDTHxHEIGHT from the PNG header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{
        printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
                          (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

program="$prefix/$gamesdir/pegvault"
if [ ! -f "$program" ] || [ ! -x "$program" ]; then
    fail "$gamesdir/pegvault is not installed as an executable"
elif readelf -dW "$program" | grep -cE '\((RUNPATH|RPATH)\)' >/dev/null; then
    # Qt is found where the system keeps it, never beside the game.
    fail "$gamesdir/pegvault is installed with a $(readelf -dW "$program" | grep -oE '(RUNPATH|RPATH).*')"
fi

same_file "$datadir/applications/$id.desktop" "data/translated/$id.desktop" "$build"
same_file "$datadir/metainfo/$id.metainfo.xml" "data/translated/$id.metainfo.xml" "$build"
same_file "$datadir/icons/hicolor/scalable/apps/$id.svg" "data/icons/$id.svg"

for size in 48 64 128 256; do
    icon="$datadir/icons/hicolor/${size}x$size/apps/$id.png"
    same_file "$icon" "data/icons/$size/$id.png"
    if [ -f "$prefix/$icon" ]; then
        actual=$(png_size "$prefix/$icon")
        [ "$actual" = "${size}x$size" ] || fail "$icon is $actual pixels"
    fi
done

# The menu runs the desktop entry's Exec lines, the game's and its actions',
# through the PATH, which holds the games folder on Debian.
exec_lines=$(sed -n 's/^Exec=//p' "$source/data/$id.desktop")
[ -n "$exec_lines" ] || fail "the desktop entry has no Exec line"
while read -r command _; do
    found=$(PATH="$prefix/$gamesdir" command -v "$command" || true)
    [ "$found" = "$program" ] || fail "the desktop entry runs '$command', which is not $gamesdir/pegvault"
done <<LINES
$exec_lines
LINES

page="$mandir/man6/pegvault.6.gz"
if [ ! -f "$prefix/$page" ]; then
    fail "$page is not installed"
else
    # man reports every formatting problem it meets as a warning.
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$prefix/$page" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "$page: $warnings"
    rendered=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$prefix/$page" 2>/dev/null)
    for heading in NAME SYNOPSIS DESCRIPTION "HOW TO PLAY" KEYS OPTIONS; do
        echo "$rendered" | grep -cx "$heading" >/dev/null || fail "$page has no $heading section"
    done
    for option in --help --version; do
        echo "$rendered" | grep -c -- "$option" >/dev/null || fail "$page does not explain $option"
    done
    same_version "the manual page" "$(zcat "$prefix/$page" | sed -n 's/^\.TH .*"Pegvault \([^"]*\)".*/\1/p')"
fi

same_file "$docdir/copyright" "data/debian/copyright"
if [ -f "$prefix/$docdir/copyright" ]; then
    [ "$(sed -n 1p "$prefix/$docdir/copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] \
        || fail "$docdir/copyright is not in the machine-readable format"
fi

changelog="$docdir/changelog.gz"
if [ ! -f "$prefix/$changelog" ]; then
    fail "$changelog is not installed"
else
    same_version "the changelog" "$(zcat "$prefix/$changelog" | sed -n '1s/^pegvault (\([^)]*\)).*/\1/p')"
fi

if [ -x "$program" ]; then
    # No display: the version needs no window system.
    same_version "pegvault --version" \
        "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version | sed -n 's/^Pegvault //p')"
fi

metainfo="$prefix/$datadir/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
    same_version "the metainfo's newest release" "$(/usr/bin/python3 -c '
import sys, xml.etree.ElementTree as tree
print(tree.parse(sys.argv[1]).find("releases/release").get("version"))' "$metainfo")"
fi

[ "$failures" -eq 0 ]
