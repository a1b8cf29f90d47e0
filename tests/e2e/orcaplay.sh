#!/usr/bin/env bash
# A game played by ear beside the real Orca screen reader: keys through
# xdotool on X11, or through mutter's remote-desktop interface on GNOME's
# compositor under Wayland, and only what Orca spoke is judged (orcaplay.py
# names the games).
# Usage: orcaplay.sh [--mutter | --late-bridge] SCENARIO PATH_TO_PEGVAULT [LANGUAGE] [GAME_OPTION...]
#   --mutter: on mutter, Wayland; skipped (77) where Orca or mutter is older
#   than 48. On X11 when not given.
#   --late-bridge: on X11, the game's accessibility bridge reaches Orca only
#   once the game's window is active, as on a busy desktop.
#   LANGUAGE: the game's, "de" for German; English when not given.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/orca.sh"

usage="usage: $0 [--mutter | --late-bridge] SCENARIO PATH_TO_PEGVAULT [LANGUAGE] [GAME_OPTION...]"
case ${1:-} in
    --mutter)
        ORCA_DESKTOP=mutter
        shift
        ;;
    --late-bridge)
        ORCA_LATE_BRIDGE=1
        shift
        ;;
esac
[ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
scenario=$1
game=$2
shift 2
language=en
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
    language=$1
    shift
fi
orca_setup "orca-$ORCA_DESKTOP-$scenario-$language" "$game"
GAME_OPTIONS=("$@")
orca_start
if [ "$language" = en ]; then
    orca_start_game
else
    APP_LANG="${language}_${language^^}.UTF-8" orca_start_game
fi
PEGVAULT_WINDOW=$WIN "$PYTHON" "$ORCA_HERE/orcaplay.py" "$ORCA_LOG" "$scenario" "$language" \
    || fail "the game '$scenario' was not heard as it should be"
note "the game '$scenario' was heard as it should be on $ORCA_DESKTOP"
