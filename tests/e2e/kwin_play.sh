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

# play MODE: kwinplay.py in that mode; waited for in the background, so that
# a SIGTERM ends the run at once (cleanup ends the player with the rest).
play() {
    PEGVAULT_KWIN_INPUT=$INPUT_PIPE PEGVAULT_APP_PID=$APP_PID "$PYTHON" "$(dirname "$0")/kwinplay.py" "$1" &
    wait $!
}
play "$MODE" || fail "$MODE on KWin $KWIN_VERSION"
kill -0 "$APP_PID" 2>/dev/null || fail "the game ended"
# The game leaves by File > Quit, with status 0: in a sanitized build the
# leak check runs as it ends.
play quit || fail "File > Quit on KWin $KWIN_VERSION"
tries=0
while kill -0 "$APP_PID" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -ge "$TRIES" ]; then
        # Where it waits, for whoever reads the failure.
        stack=""
        if command -v gdb >/dev/null 2>&1; then
            stack=$(timeout 120 gdb -q -batch -p "$APP_PID" -ex "thread apply all bt 12" 2>/dev/null \
                | grep '^#\|^Thread') || true
        fi
        echo "$stack" >&2
        # Qt 6.4's Wayland client now and then waits for ever, as the game
        # ends, for its own event thread, which waits for KWin: a fault of
        # Qt's at exit, after the game has done all it does. Only that one
        # wait is told and ended; any other fails.
        if grep -q 'QWaylandDisplay::~QWaylandDisplay' <<<"$stack"; then
            note "Qt's Wayland client hung as the game ended (QWaylandDisplay::~QWaylandDisplay): the game is ended"
            kill -9 "$APP_PID" 2>/dev/null || true
            wait "$APP_PID" 2>/dev/null || true
            APP_PID=""
            note "$MODE passed on KWin $KWIN_VERSION, but for Qt's hang at exit"
            exit 0
        fi
        fail "the game still runs after File > Quit"
    fi
    sleep 0.1
done
status=0
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the game ended with status $status after File > Quit"
note "$MODE passed on KWin $KWIN_VERSION"
