#!/usr/bin/env bash
# Another program takes the keyboard focus while a peg is held, on Wayland:
# the game runs under Weston, whose X11 backend shows its screen in a window
# of a private Xvfb and takes the mouse from there (xdotool). Midway through
# a drag a second client (weston-flower) opens, and the compositor gives it
# the keyboard. The pointer stays with the game while the button is held:
# the release still reaches it after the keyboard has left, as the protocol
# log shows, and the peg lands where it is let go, a new peg from the
# palette and then a peg of the row moved to another hole.
# Usage: wayland_focus.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
for tool in weston weston-flower; do
    command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
done
[ -x "$1" ] || fail "game binary '$1' is not executable"
e2e_setup wayland_focus
start_xvfb

OTHER_PID=""
stop_other() {
    if [ -n "$OTHER_PID" ]; then
        kill "$OTHER_PID" 2>/dev/null
        wait "$OTHER_PID" 2>/dev/null
    fi
}
at_exit stop_other

# At the top-left of the Xvfb screen, so that screen pixels are the
# compositor's, with room beside it for the pointer to come in from.
start_weston --backend=x11-backend.so --use-pixman --width=960 --height=720

# As in the Wayland test, leaks are looked for with the slow unwinder, which
# shows the frames of Qt's Wayland client that the suppressions name.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
    LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' "$1" >"$WORK/app.log" 2>&1 &
APP_PID=$!
find_board shoot start
note "the board at $BOARD_X,$BOARD_Y on the compositor's screen"
# The places of lib.sh, measured from the board's corner on the screen.
WIN_X=$BOARD_X
WIN_Y=$BOARD_Y
MENU_H=0
# The compositor takes the pointer as it comes into its window.
xdotool mousemove 1000 740
RED=${FILL[Red]}

# point_at X Y: the pointer moves there, and the game hears of it, so that
# the compositor has given it to the surface below before the button goes
# down.
point_at() {
    local seen
    seen=$(protocol_lines "$WORK/app.log" "$POINTER_SEEN")
    xdotool mousemove "$1" "$2"
    wait_protocol "$WORK/app.log" "$POINTER_SEEN" "$seen" "the game never saw the pointer move to $1,$2"
}

# open_other: a second client opens; the compositor gives it the keyboard.
open_other() {
    weston-flower >"$WORK/flower.log" 2>&1 &
    OTHER_PID=$!
}

# close_other: the second client goes, and the pointer leaves the board so
# that it hides no peg.
close_other() {
    kill "$OTHER_PID" 2>/dev/null || true
    # Ended by the signal, so its status says so.
    wait "$OTHER_PID" 2>/dev/null || true
    OTHER_PID=""
    xdotool mousemove 900 700
}

# released_after_leave: in the protocol log, the last release of the left
# button (272) came after the keyboard last left the game's surface, which
# came after the press that started the drag. libwayland writes an object
# as wl_pointer@17 up to 1.22 and as wl_pointer#17 from 1.23 on.
released_after_leave() {
    awk '/wl_pointer[@#][0-9]+\.button\(.*, 272, 1\)/ { press = NR }
         /wl_keyboard[@#][0-9]+\.leave\(/ { leave = NR }
         /wl_pointer[@#][0-9]+\.button\(.*, 272, 0\)/ { release = NR }
         END { exit !(press && press < leave && leave < release) }' "$WORK/app.log"
}

# 1. A new Red peg from the palette, let go over hole (1, 1).
read -r red_x red_y <<<"$(palette_middle Red)"
point_at "$(sx "$red_x")" "$(sy "$red_y")"
drag_with_steal "$(sx "$red_x")" "$(sy "$red_y")" "$(sx "$(hole_x 1)")" "$(sy $HOLE_Y)" open_other
close_other
wait_peg "$(peg_left 1)" $PEG_TOP "$RED" "a new Red peg let go over hole (1, 1) after the keyboard left"
released_after_leave || fail "the release did not come after the keyboard left the game"
note "the release arrives after the keyboard has gone, and the new peg lands"

# 2. That peg moved on to hole (1, 3) the same way; the game first gets the
# keyboard back with a click on the board, which drops nothing.
point_at "$(sx 4800)" "$(sy 2000)"
xdotool click 1
point_at "$(sx "$(hole_x 1)")" "$(sy $HOLE_Y)"
drag_with_steal "$(sx "$(hole_x 1)")" "$(sy $HOLE_Y)" "$(sx "$(hole_x 3)")" "$(sy $HOLE_Y)" open_other
close_other
wait_peg "$(peg_left 3)" $PEG_TOP "$RED" "the Red peg moved to hole (1, 3) after the keyboard left"
released_after_leave || fail "the release did not come after the keyboard left the game"
note "a peg of the row moves after the keyboard has gone"

kill -0 "$APP_PID" 2>/dev/null || fail "the game ended"
note "wayland focus test passed"
