#!/usr/bin/env bash
# Another program takes the focus while a peg is held, as a notification
# window may: under a window manager (openbox), a second window is activated
# mid-drag, and the peg is let go over a hole of row 1. The release still
# comes to the game, and the peg lands where it is let go: a new peg from the
# palette, then a peg of the row moved to another hole. Afterwards numbers
# that are no colours of the level put nothing on the board and end nothing.
# Usage: focus_steal.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
for tool in xmessage xprop; do
    command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
done
e2e_setup focus_steal
start_xvfb
start_openbox

start_app "$1"

# The other program: a small window at the bottom right, away from the board.
# It ends with the server.
xmessage -geometry +760+600 -title Stealer "Another program" >"$WORK/xmessage.log" 2>&1 &
OTHER=""
for ((tries = 0; tries < TRIES; tries++)); do
    found=$(xdotool search --onlyvisible --name '^Stealer$' 2>/dev/null) || found=""
    OTHER=${found%%$'\n'*}
    [ -n "$OTHER" ] && break
    sleep 0.1
done
[ -n "$OTHER" ] || fail "the other window did not appear"

RED=${FILL[Red]}

# activate ID WHAT: the window manager gives that window the focus.
activate() {
    timeout "$FOCUS_MOST" xdotool windowactivate --sync "$1" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] || fail "$2 did not get the focus"
}

# steal_mid_drag FROM_X FROM_Y TO_X TO_Y: a drag between those client twips
# with the game active at the start, while the other window takes the focus.
steal_mid_drag() {
    activate "$WIN" "the game"
    drag_with_steal "$(sx "$1")" "$(sy "$2")" "$(sx "$3")" "$(sy "$4")" activate "$OTHER" "the other window"
}

# 1. A new Red peg from the palette, let go over hole (1, 1).
read -r x y <<<"$(palette_middle Red)"
steal_mid_drag "$x" "$y" "$(hole_x 1)" $HOLE_Y
wait_peg "$(peg_left 1)" $PEG_TOP "$RED" "a new Red peg let go over hole (1, 1) after a focus steal"
note "a new peg lands after a focus steal"

# 2. That peg moved on to hole (1, 3) the same way.
steal_mid_drag "$(hole_x 1)" $HOLE_Y "$(hole_x 3)" $HOLE_Y
wait_peg "$(peg_left 3)" $PEG_TOP "$RED" "the Red peg moved to hole (1, 3) after a focus steal"
[ "$(peg_color "$(peg_left 1)" $PEG_TOP)" = "$BACKGROUND" ] || fail "hole (1, 1) still shows a peg"
note "a peg of the row moves after a focus steal"

# 3. Numbers that are no colours at six colours; then a Green peg dragged
# into hole 4 shows that the game has handled them.
activate "$WIN" "the game"
xdotool key 0 7 8 9
kill -0 "$APP_PID" 2>/dev/null || fail "the game ended on a number that is no colour"
read -r x y <<<"$(palette_middle Green)"
drag "$x" "$y" "$(hole_x 4)" $HOLE_Y
wait_peg "$(peg_left 4)" $PEG_TOP "${FILL[Green]}" "Green peg dragged into hole 4 after the numbers"
shoot numbers
for h in 1 2; do
    [ "$(peg_color "$(peg_left "$h")" $PEG_TOP)" = "$BACKGROUND" ] \
        || fail "a number that is no colour put a peg into hole $h"
done
note "numbers that are no colours change nothing"

quit_app
note "focus steal test passed"
