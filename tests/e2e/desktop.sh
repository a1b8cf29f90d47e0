#!/usr/bin/env bash
# What the desktop sees of the running game: the window's WM_CLASS is the
# one the desktop entry's StartupWMClass names, so docks group the window
# with its launcher; the window carries the application's icon, in every
# installed size; and Qt's own command-line options reach Qt.
# Usage: desktop.sh PATH_TO_PEGVAULT DESKTOP_ENTRY
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 PATH_TO_PEGVAULT DESKTOP_ENTRY" >&2; exit 2; }
command -v xprop >/dev/null 2>&1 || fail "needed tool 'xprop' not found"
e2e_setup desktop
start_xvfb

# wm_class: the two strings of the window's WM_CLASS, instance and class.
wm_class() {
    xprop -id "$WIN" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\1 \2/p'
}

startup_class=$(sed -n 's/^StartupWMClass=//p' "$2")
[ -n "$startup_class" ] || fail "the desktop entry has no StartupWMClass"

start_app "$1"
read -r instance class <<<"$(wm_class)"
note "WM_CLASS is '$instance', '$class'"
# Docks match StartupWMClass against the instance name first; the class is
# the application's name, which Qt writes with a capital.
[ "$instance" = "$startup_class" ] \
    || fail "the window's WM_CLASS instance is '$instance', the desktop entry says StartupWMClass=$startup_class"
[ "${class,,}" = "$startup_class" ] \
    || fail "the window's WM_CLASS class is '$class', not the desktop entry's '$startup_class' in any case"

# icon_sizes: the sizes in the window's _NET_WM_ICON, as WIDTHxHEIGHT lines.
icon_sizes() {
    xprop -id "$WIN" -notype 32c _NET_WM_ICON | cut -d= -f2 | tr -d ' ' | tr ',' '\n' \
        | awk '{ if (skip > 0) { skip--; next } if (w == "") { w = $1; next } print w "x" $1; skip = w * $1; w = "" }'
}
waited=0
until [ -n "$(icon_sizes)" ]; do
    waited=$((waited + 1))
    [ $waited -lt "$TRIES" ] || fail "the window never got an icon (_NET_WM_ICON)"
    sleep 0.1
done
sizes=$(icon_sizes | sort -n | tr '\n' ' ')
note "_NET_WM_ICON sizes: $sizes"
[ "$sizes" = "48x48 64x64 128x128 256x256 " ] || fail "the window's icon comes in sizes '$sizes'"
quit_app

start_app "$1" -qwindowgeometry +123+45 -name pegvault-board
[ "$WIN_X,$WIN_Y" = "123,45" ] || fail "-qwindowgeometry +123+45 put the window at $WIN_X,$WIN_Y"
read -r instance class <<<"$(wm_class)"
[ "$instance" = pegvault-board ] || fail "-name pegvault-board gave the window the WM_CLASS instance '$instance'"
quit_app
note "desktop test passed"
