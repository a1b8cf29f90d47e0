#!/usr/bin/env bash
# The game's window made full screen under X11 by a window manager (openbox
# on Xvfb): the window covers the screen, its client area stays 500 x 535
# pixels at the top-left, below the menu bar, and File > Quit ends it with
# status 0. Both ways are tried: through the platform window, as the window
# manager's full-screen state, and through the widget.
# Usage: fullscreen.sh PATH_TO_PEGVAULT_MAXIMISE_PROBE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT_MAXIMISE_PROBE" >&2; exit 2; }
PROBE=$1
[ -x "$PROBE" ] || fail "probe '$PROBE' is not executable"
e2e_setup fullscreen
start_xvfb
start_openbox

# Xvfb's screen, as start_xvfb makes it.
SCREEN=1024x768

for route in full-screen window-full-screen; do
    note "full screen through the $route"
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' probe_start "$PROBE" "$route"
    grep -q -E "^full screen: window $SCREEN," "$PROBE_LOG" \
        || fail "the window does not cover the $SCREEN screen ($route): $(cat "$PROBE_LOG")"
    find_board shoot "filled-$route"
    # At the top-left corner of the screen, right below the menu bar.
    [ "$BOARD_X" -eq 0 ] || fail "the board is $BOARD_X pixels from the screen's left edge ($route)"
    if [ "$BOARD_Y" -le 0 ] || [ "$BOARD_Y" -ge 40 ]; then
        fail "the board is $BOARD_Y pixels from the top, not right below a menu bar ($route)"
    fi
    probe_quit "$route"
done
note "full screen test passed"
