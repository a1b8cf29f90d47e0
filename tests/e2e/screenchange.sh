#!/usr/bin/env bash
# The game while its screen's free area changes under it, as when a desktop's
# panel comes or goes: the window manager's free area (_NET_WORKAREA) falls
# to 640 x 480 and rises again. The window is fitted anew each time, drawn
# smaller by one factor and back at its design, and the game goes on: a peg
# placed before stays in its hole, and one dragged in at the smaller scale
# lands in its own.
# Usage: screenchange.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
export XVFB_SCREEN=1280x1024
e2e_setup screenchange
command -v xprop >/dev/null 2>&1 || fail "needed tool 'xprop' not found"
start_xvfb
start_openbox
start_app "$1"

# free_area W H: the free area the window manager tells of, from the corner.
free_area() { xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $1, $2"; }

# wait_width W: until the window is W pixels wide.
wait_width() {
    local tries=0
    while :; do
        read_window_geometry
        [ "$WIN_W" -eq "$1" ] && break
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "the window stays ${WIN_W}x${WIN_H}, not $1 wide"
        sleep 0.1
    done
    note "the window is ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y"
}

# find_grey: the board on the screen, its extent in BW BH BX BY.
find_grey() {
    local tries=0 board
    while :; do
        shoot board
        board=$(grey_area)
        read -r BW BH BX BY < <(echo "$board" | tr 'x+' '  ')
        [ "${BW:-0}" -ge 100 ] && break
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "no board on the screen"
        sleep 0.1
    done
}

# board_x X, board_y Y: the screen pixel of a point given in design twips.
board_x() { echo $((BX + $1 * BW / 7500)); }
board_y() { echo $((BY + $1 * BH / 8025)); }

# put COLOR HOLE: the colour's palette peg dragged into that hole of row 1.
put() {
    local px py x0 y0 x1 y1 i
    read -r px py <<<"$(palette_middle "$1")"
    x0=$(board_x "$px"); y0=$(board_y "$py")
    x1=$(board_x "$(hole_x "$2")"); y1=$(board_y "$HOLE_Y")
    xdotool mousemove "$x0" "$y0" mousedown 1
    for i in 1 2 3 4; do
        xdotool mousemove $((x0 + (x1 - x0) * i / 5)) $((y0 + (y1 - y0) * i / 5))
    done
    xdotool mousemove "$x1" "$y1" mouseup 1
}

# expect_hole HOLE COLOR: that hole of row 1 shows the colour's fill.
expect_hole() {
    local tries=0 seen want=${FILL[$2]}
    while :; do
        find_grey
        seen=$("$CONVERT" "$SHOT" -format "%[hex:p{$(board_x "$(hole_x "$1")"),$(board_y "$HOLE_Y")}]" info: \
            | cut -c 1-6)
        [ "$seen" = "$want" ] && return 0
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "row 1, hole $1 shows $seen, not $2 ($want)"
        sleep 0.1
    done
}

[ "$WIN_W" -eq 500 ] || fail "the window starts ${WIN_W} wide, not as designed"
find_grey
put Red 3
expect_hole 3 Red

# The panel comes: 640 x 480 is too small for the design; the board is
# drawn at 13/16 (406 x 435).
free_area 640 480
wait_width 406
find_grey
note "the board shows as ${BW}x${BH}+${BX}+${BY}"
((BW >= 404 && BW <= 408 && BH >= 433 && BH <= 437)) || fail "the board is ${BW}x${BH}, not 406 x 435"
expect_hole 3 Red
put Blue 1
expect_hole 1 Blue

# The panel goes: the design again, both pegs where they were put.
free_area 1280 1024
wait_width 500
find_grey
((BW == 500 && BH == 535)) || fail "the board is ${BW}x${BH}, not 500 x 535 as designed"
expect_hole 3 Red
expect_hole 1 Blue

quit_app
note "screen change test passed"
