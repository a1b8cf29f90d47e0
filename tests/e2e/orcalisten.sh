#!/usr/bin/env bash
# Listens to the game through the real Orca: starts it beside Orca on a
# private display, presses the keys given, one at a time, and prints what
# Orca spoke at start and after each key. Orca's own keys (KP_Enter, Insert)
# are refused. For trying what a screen-reader player hears; not a test.
#
# Usage: tests/e2e/orcalisten.sh [--mutter] PATH_TO_PEGVAULT [KEY...]
#   --mutter: on GNOME's compositor under Wayland (orca.sh), else on X11.
#   KEY: an xdotool key name: 1 .. 7, Left, Right, BackSpace, Delete, Return,
#   space, Tab, shift+Tab, alt+l, Down, Escape ...
# Example: tests/e2e/orcalisten.sh build/app/pegvault 1 2 3 4 Return
# PEGVAULT_E2E_KEEP=1 keeps the run's folder (Orca's debug log is
# home/orca.debug in it). Needs the packages of `make test`.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/orca.sh"

if [ "${1:-}" = --mutter ]; then
    ORCA_DESKTOP=mutter
    shift
fi
[ $# -ge 1 ] || { sed -n '2,/^set -eu/p' "$0" | sed '$d' >&2; exit 2; }
game=$1
shift
orca_setup listen "$game"
orca_start
# shellcheck disable=SC2119 # the game takes no options here
orca_start_game
PEGVAULT_WINDOW=$WIN "$PYTHON" "$ORCA_HERE/orcaplay.py" "$ORCA_LOG" listen "$@" || fail "Orca could not be followed"
