#!/usr/bin/env bash
# The game played on KDE Plasma's compositor, KWin, as a person plays it
# there: KWin on a virtual screen with a private session and accessibility
# bus, the game on Wayland, keys and the mouse through KWin's own fake-input
# protocol, and the game read from its accessibility tree (kwinplay.py, which
# says what each MODE plays). With "animated", KWin's window animations are
# forced on, as on a desktop with a graphics card.
# Usage: kwin_play.sh MODE PATH_TO_KWININPUT PATH_TO_PEGVAULT [animated]
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/kwin.sh"

[ $# -ge 3 ] || { echo "usage: $0 MODE PATH_TO_KWININPUT PATH_TO_PEGVAULT [animated]" >&2; exit 2; }
MODE=$1
if [ "${4:-}" = animated ]; then
    export KWIN_EFFECTS_FORCE_ANIMATIONS=1
fi

kwin_setup "kwin-$MODE" "$2" "$3"
start_kwin
[ -n "${KWIN_EFFECTS_FORCE_ANIMATIONS:-}" ] && note "KWin's window animations forced on"
start_kwin_input "$2"
start_kwin_game "$3"

play "$MODE" || fail "$MODE on KWin $KWIN_VERSION"
kill -0 "$APP_PID" 2>/dev/null || fail "the game ended"
kwin_quit
note "$MODE passed on KWin $KWIN_VERSION"
