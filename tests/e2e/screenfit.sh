#!/usr/bin/env bash
# The game on a screen too small for its window as designed: a desktop at
# DPI dots per inch (96 is 100 %, 144 is 150 %) on a screen of SCREEN pixels.
# The whole window, frame included, is on the screen, drawn smaller by one
# factor, and row 1, where every game starts, takes a peg dragged into it.
# Usage: screenfit.sh SCREEN DPI PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 3 ] || { echo "usage: $0 SCREEN DPI PATH_TO_PEGVAULT" >&2; exit 2; }
export XVFB_SCREEN=$1
dpi=$2
e2e_setup screenfit
command -v xrdb >/dev/null 2>&1 || fail "needed tool 'xrdb' not found"
command -v xprop >/dev/null 2>&1 || fail "needed tool 'xprop' not found"
start_xvfb
echo "Xft.dpi: $dpi" | xrdb -merge
start_openbox
launch_app "$3"

screen_w=${XVFB_SCREEN%x*}
screen_h=${XVFB_SCREEN#*x}
# The frame's extents as the window manager gives them: left, right, top, bottom.
read -r left right top bottom < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | grep -o '[0-9].*' | tr -d ,)
note "window $WIN_X,$WIN_Y ${WIN_W}x${WIN_H}, frame $left $right $top $bottom, screen $XVFB_SCREEN"
((WIN_X - left >= 0 && WIN_Y - top >= 0)) \
    || fail "the window's frame begins off the screen, at $((WIN_X - left)),$((WIN_Y - top))"
((WIN_X + WIN_W + right <= screen_w && WIN_Y + WIN_H + bottom <= screen_h)) \
    || fail "the window's frame ends off the screen, at $((WIN_X + WIN_W + right)),$((WIN_Y + WIN_H + bottom))"

# The board drawn smaller keeps its shape: its grey, found on the screen,
# gives the device pixels per pixel of the design
tries=0
while :; do
    shoot board
    board=$(grey_area)
    read -r bw bh bx by < <(echo "$board" | tr 'x+' '  ')
    [ "${bw:-0}" -ge 100 ] && break
    tries=$((tries + 1))
    [ "$tries" -lt "$TRIES" ] || fail "no board on the screen"
    sleep 0.1
done
note "the board shows as $board"
((bx + bw <= screen_w && by + bh <= screen_h)) || fail "the board $board runs off the screen"
# (to within the two device pixels a rounded logical pixel may be at 200 %).
((bw * 535 - bh * 500 <= 1070 && bh * 500 - bw * 535 <= 1070)) \
    || fail "the board $board is not drawn by one factor"

# board_x X, board_y Y: the screen pixel of a point given in design twips.
board_x() { echo $((bx + $1 * bw / 7500)); }
board_y() { echo $((by + $1 * bh / 8025)); }

# A red peg from the palette into hole 3 of row 1.
read -r px py <<<"$(palette_middle Red)"
x0=$(board_x "$px"); y0=$(board_y "$py")
x1=$(board_x "$(hole_x 3)"); y1=$(board_y "$HOLE_Y")
xdotool mousemove "$x0" "$y0" mousedown 1
for i in 1 2 3 4; do
    xdotool mousemove $((x0 + (x1 - x0) * i / 5)) $((y0 + (y1 - y0) * i / 5))
done
xdotool mousemove "$x1" "$y1" mouseup 1
tries=0
while :; do
    shoot row1
    seen=$("$CONVERT" "$SHOT" -format "%[hex:p{$x1,$y1}]" info: | cut -c 1-6)
    [ "$seen" = "${FILL[Red]}" ] && break
    tries=$((tries + 1))
    [ "$tries" -lt "$TRIES" ] || fail "row 1, hole 3 shows $seen at $x1,$y1, not the red peg dragged there"
    sleep 0.1
done
# Nothing else of row 1 took it.
for hole in 1 2 4; do
    seen=$("$CONVERT" "$SHOT" -format "%[hex:p{$(board_x "$(hole_x "$hole")"),$y1}]" info: | cut -c 1-6)
    [ "$seen" = "$BACKGROUND" ] || fail "row 1, hole $hole shows $seen"
done

quit_app
note "screen fit test passed on $XVFB_SCREEN at $dpi dpi"
