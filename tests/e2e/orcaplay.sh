#!/usr/bin/env bash
# A game played by ear beside the real Orca screen reader: keys through
# xdotool, and only what Orca spoke is judged (orcaplay.py names the games).
# Usage: orcaplay.sh SCENARIO PATH_TO_PEGVAULT [LANGUAGE]
#   LANGUAGE: the game's, "de" for German; English when not given.
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/orca.sh"

[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 SCENARIO PATH_TO_PEGVAULT [LANGUAGE]" >&2; exit 2; }
language=${3:-en}
orca_setup "orca-$1-$language" "$2"
orca_start
if [ "$language" = en ]; then
    orca_start_game
else
    APP_LANG="${language}_${language^^}.UTF-8" orca_start_game
fi
"$PYTHON" "$ORCA_HERE/orcaplay.py" "$ORCA_LOG" "$1" "$language" || fail "the game '$1' was not heard as it should be"
note "the game '$1' was heard as it should be"
