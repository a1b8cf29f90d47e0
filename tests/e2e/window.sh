#!/usr/bin/env bash
# The game's window as it first appears: size, board, palette at the start
# level (six colours, no purple), and File > Quit.
# Usage: window.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
e2e_setup window
start_xvfb
start_app "$1"

[ "$WIN_W" -eq 500 ] || fail "window is $WIN_W px wide, expected 500"
[ $((WIN_H - MENU_H)) -eq 535 ] \
    || fail "client area is $((WIN_H - MENU_H)) px high (window $WIN_H, menu bar $MENU_H), expected 535"

# Every horizontal grid line, from the left edge of the board to its right,
# every vertical one from top to bottom; inside a hole is background.
points=()
for i in 0 1 2 3 4 5 6; do
    for x in 1215 2000 3000 4140 5385; do points+=("$x" $((720 + 1200 * i))); done
done
expect_all 000000 "horizontal grid line" "${points[@]}"
points=()
for x in 1200 1920 2640 3360 4080 4200 5400; do
    for y in 735 4320 7905; do points+=("$x" "$y"); done
done
expect_all 000000 "vertical grid line" "${points[@]}"
expect_all "$BACKGROUND" "empty board" 1560 7320 4800 3900

# check_palette WHAT COLOR FILL: COLOR's palette place shows FILL.
check_palette() {
    local seen left top
    read -r left top <<<"${PALETTE[$2]}"
    seen=$(peg_color "$left" "$top")
    [ "$seen" = "$3" ] || fail "palette $1 at ($left,$top): expected $3, saw $seen"
}
for color in "${COLORS[@]:0:6}"; do
    check_palette "$color" "$color" "${FILL[$color]}"
done
check_palette "Purple's place (hidden with six colours)" Purple "$BACKGROUND"

quit_app
note "window test passed"
