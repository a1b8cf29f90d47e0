#!/usr/bin/env bash
# A game played by ear beside the real Orca screen reader: keys through
# xdotool, and only what Orca spoke is judged (orcaplay.py names the games).
# Usage: orcaplay.sh SCENARIO PATH_TO_PEGVAULT [GAME_OPTION...]
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/orca.sh"

[ $# -ge 2 ] || { echo "usage: $0 SCENARIO PATH_TO_PEGVAULT [GAME_OPTION...]" >&2; exit 2; }
scenario=$1
orca_setup "orca-$scenario" "$2"
shift 2
GAME_OPTIONS=("$@")
orca_start
orca_start_game
PEGVAULT_WINDOW=$WIN "$PYTHON" "$ORCA_HERE/orcaplay.py" "$ORCA_LOG" "$scenario" || fail "the game '$scenario' was not heard as it should be"
note "the game '$scenario' was heard as it should be"
