#!/bin/sh
# Usage: translated.sh DESKTOP_ENTRY METAINFO
# The built desktop entry and metainfo speak German beside their English:
# each translated key once, with the German of translations/pegvault_de.ts.
set -eu

desktop=$1 metainfo=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# has FILE WHAT LINE: FILE holds LINE exactly, once.
has() {
    count=$(grep -cxF -- "$3" "$1" || true)
    [ "$count" -eq 1 ] || fail "$2: '$3' appears $count times in $1"
}

has "$desktop" "desktop entry" "Name=Pegvault"
has "$desktop" "desktop entry" "Name[de]=Pegvault"
has "$desktop" "desktop entry" "GenericName[de]=Codeknacker-Spiel"
has "$desktop" "desktop entry" "Comment[de]=Finde den verborgenen Code aus vier farbigen Stiften in sechs Reihen"
has "$desktop" "desktop entry" "Keywords[de]=Code;Stifte;Farben;Logik;Rätsel;Denkspiel;Kombinieren;"
has "$desktop" "desktop entry" "Comment=Find the hidden code of four coloured pegs in six rows"
has "$desktop" "desktop entry" "Name[de]=Mit nummerierten Stiften spielen"
has "$desktop" "desktop entry" "Name=Play with numbered pegs"

has "$metainfo" "metainfo" '  <name xml:lang="de">Pegvault</name>'
has "$metainfo" "metainfo" '  <summary xml:lang="de">Finde den verborgenen Code aus vier farbigen Stiften</summary>'
has "$metainfo" "metainfo" '  <summary>Find the hidden code of four coloured pegs</summary>'

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry and metainfo carry their German texts"
