#!/bin/sh
# Usage: install-layout.sh CMAKE BUILD_DIR SOURCE_DIR BINDIR DATADIR
# Installs the build tree into a fresh prefix and checks that the program,
# the desktop entry, the metainfo and every icon land where desktops look
# for them, unchanged, and that each PNG is as big as its folder says.
set -eu

cmake=$1 build=$2 source=$3 bindir=$4 datadir=$5
id=org.pegvault.Pegvault

prefix=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# same_file INSTALLED SOURCE
same_file() {
    if [ ! -f "$prefix/$1" ]; then
        fail "$1 is not installed"
    elif ! cmp -s "$prefix/$1" "$source/$2"; then
        fail "$1 differs from $2"
    fi
}

# png_size FILE: prints WIDTHxHEIGHT from the PNG header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{
        printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
                          (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

if [ ! -f "$prefix/$bindir/pegvault" ] || [ ! -x "$prefix/$bindir/pegvault" ]; then
    fail "$bindir/pegvault is not installed as an executable"
fi

same_file "$datadir/applications/$id.desktop" "data/$id.desktop"
same_file "$datadir/metainfo/$id.metainfo.xml" "data/$id.metainfo.xml"
same_file "$datadir/icons/hicolor/scalable/apps/$id.svg" "data/icons/$id.svg"

for size in 48 64 128 256; do
    icon="$datadir/icons/hicolor/${size}x$size/apps/$id.png"
    same_file "$icon" "data/icons/$size/$id.png"
    if [ -f "$prefix/$icon" ]; then
        actual=$(png_size "$prefix/$icon")
        [ "$actual" = "${size}x$size" ] || fail "$icon is $actual pixels"
    fi
done

[ "$failures" -eq 0 ]
