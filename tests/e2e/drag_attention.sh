#!/usr/bin/env bash
# A peg held while the window loses the player: a message box opened from the
# keyboard mid-drag, and the window unmapped mid-drag. Either way the drag is
# over: letting go and clicking afterwards put no peg anywhere.
# Usage: drag_attention.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
e2e_setup drag_attention
start_xvfb
start_app "$1"

# press_and_hold COLOR: the button goes down on that colour's palette peg
# and the pointer moves halfway to hole (1, 1), the button still down.
press_and_hold() {
    local x y x0 y0 x1 y1 i
    read -r x y <<<"$(palette_middle "$1")"
    x0=$(sx "$x"); y0=$(sy "$y"); x1=$(sx "$(hole_x 1)"); y1=$(sy $HOLE_Y)
    xdotool mousemove "$x0" "$y0" mousedown 1
    for i in 1 2 3; do
        xdotool mousemove $((x0 + (x1 - x0) * i / 6)) $((y0 + (y1 - y0) * i / 6))
    done
}

# expect_row_empty WHAT HOLE...: those holes of row 1 show no peg. Events are
# handled in order, so a Green peg dragged into hole 4 and seen there first
# means every earlier event has been handled.
expect_row_empty() {
    local what=$1 h
    shift
    read -r x y <<<"$(palette_middle Green)"
    drag "$x" "$y" "$(hole_x 4)" $HOLE_Y
    wait_peg "$(peg_left 4)" $PEG_TOP "${FILL[Green]}" "Green peg dragged into hole 4 after $what"
    shoot row
    for h in "$@"; do
        [ "$(peg_color "$(peg_left "$h")" $PEG_TOP)" = "$BACKGROUND" ] \
            || fail "after $what, hole $h of row 1 shows a peg: $(peg_color "$(peg_left "$h")" $PEG_TOP)"
    done
    # Drag the Green peg away again, off the board.
    drag "$(hole_x 4)" $HOLE_Y 7000 7800
    wait_peg "$(peg_left 4)" $PEG_TOP "$BACKGROUND" "Green peg dragged off the board after $what"
}

# settle: the File menu opened and closed again; once it has come and gone,
# the game has handled every earlier event (a box closes on screen a moment
# before the game is done with it).
settle() {
    open_menu 1 >/dev/null || exit 1
    xdotool key Escape
    wait_no_window Pegvault "the File menu"
}

# 1. A Red peg held; Level > "6 Colors, No Doubles" from the keyboard; the
# button let go over hole (1, 1) while the box is open; Escape answers the box;
# then a plain click on hole (1, 2).
press_and_hold Red
open_menu 2 >/dev/null || exit 1
xdotool key Return
box=$(wait_window PegVault "the 'Restart game?' box") || exit 1
xdotool mousemove "$(sx "$(hole_x 1)")" "$(sy $HOLE_Y)" mouseup 1
answer_box "$box" Escape
wait_no_window PegVault "the 'Restart game?' box"
settle
click_at "$(hole_x 2)" $HOLE_Y
expect_row_empty "a box opened mid-drag" 1 2
note "a box opened mid-drag ended the drag"

# 2. A Blue peg held; the window unmapped and mapped again; the button let go
# over hole (1, 2); then a plain click on hole (1, 3).
press_and_hold Blue
xdotool windowunmap --sync "$WIN"
xdotool windowmap --sync "$WIN"
focus_window "$WIN"
xdotool mousemove "$(sx "$(hole_x 2)")" "$(sy $HOLE_Y)" mouseup 1
click_at "$(hole_x 3)" $HOLE_Y
expect_row_empty "the window was unmapped mid-drag" 1 2 3
note "unmapping the window mid-drag ended the drag"

quit_app
note "drag attention test passed"
