#!/usr/bin/env bash
# A game played by ear beside the real Orca screen reader: keys through
# xdotool, and only what Orca spoke is judged (orcaplay.py names the games).
# Usage: orcaplay.sh SCENARIO PATH_TO_PEGVAULT
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/orca.sh"

[ $# -eq 2 ] || { echo "usage: $0 SCENARIO PATH_TO_PEGVAULT" >&2; exit 2; }
orca_setup "orca-$1" "$2"
orca_start
orca_start_game
PEGVAULT_WINDOW=$WIN "$PYTHON" "$ORCA_HERE/orcaplay.py" "$ORCA_LOG" "$1" || fail "the game '$1' was not heard as it should be"
note "the game '$1' was heard as it should be"
