#!/usr/bin/env bash
# The keyboard's focus rests on one of the two buttons, whatever was clicked,
# dropped or typed: Space presses the button that has it, and Tab and
# Shift+Tab go from one to the other. Played by keys and the mouse on the
# real window under a window manager, with no accessibility bus and nothing
# listening on one, and judged by the board alone: a new game empties it, a
# score shows beside its row.
# Usage: buttons.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
# No desktop session bus, no accessibility bus, no bridge forced on.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
e2e_setup buttons
start_xvfb
start_openbox
start_app "$1"
[[ $(xprop -root AT_SPI_BUS 2>/dev/null) == *'not found'* ]] || fail "the display names an accessibility bus"

# Places, as peg top-left corners in twips: a hole of a row, row 1's score
# slots, the revealed code.
hole_left() { echo $((1320 + 720 * ($1 - 1))); }
hole_top() { echo $((1080 + 1200 * (6 - $1))); }
SLOT_LEFT=(4320 4800 4320 4800)
SLOT_TOP=(7320 7320 6840 6840)
REVEAL_TOP=120

press() { xdotool key --delay 100 "$@"; }

# What the board shows in the last screenshot: row 1's four holes, its four
# score slots and the four places of the code, one colour each, in order.
board() {
    local points=() i
    for i in 1 2 3 4; do points+=($(($(hole_left "$i") + 225)) $(($(hole_top 1) + 225))); done
    for i in 0 1 2 3; do points+=($((SLOT_LEFT[i] + 225)) $((SLOT_TOP[i] + 225))); done
    for i in 1 2 3 4; do points+=($(($(hole_left "$i") + 225)) $((REVEAL_TOP + 225))); done
    colors_at "${points[@]}" | tr '\n' ' '
}
EMPTY=""
for _ in {1..12}; do EMPTY+="$BACKGROUND "; done

# wait_board WHAT CHECK: polls until the command CHECK, given the board,
# succeeds.
wait_board() {
    local tries=0 seen
    while :; do
        shoot board
        seen=$(board)
        "$2" "$seen" && return 0
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "$1: the board shows $seen"
        sleep 0.1
    done
}
is_empty() { [ "$1" = "$EMPTY" ]; }
# row1_is COLOR...: row 1 holds these colours from hole 1 on, by name.
row1_is() {
    local name
    ROW1=""
    for name in "$@"; do ROW1+="${FILL[$name]} "; done
    wait_board "row 1 is to hold $*" holds_row1
}
holds_row1() { [ "${1:0:${#ROW1}}" = "$ROW1" ]; }
# The first score slot of row 1 holds a peg.
scored() {
    local slots
    read -r -a slots <<<"$1"
    [ "${slots[4]}" != "$BACKGROUND" ]
}
revealed() {
    local places
    read -r -a places <<<"$1"
    [ "${places[8]}" != "$BACKGROUND" ]
}

focus_window "$WIN"

# Tab, Space on (Re)Start: a new game; a peg typed in; Space again starts
# another new game, for the focus stays on (Re)Start.
press 5
row1_is Orange
press Tab space
wait_board "Space on (Re)Start after Tab" is_empty
press 5
row1_is Orange
press space
wait_board "Space again on (Re)Start, after a peg typed in" is_empty
note "Space after (Re)Start starts a new game again"

# A click on (Re)Start, a row typed in, then Tab and Space score it. The row
# has three colours, one twice: a code of four of the six colours without
# doubles has one of the three at least, so the score shows, and is never
# this row, so the game goes on.
click_box 5880 2040 1215 495
press 1 2 3 3
row1_is Red Green Blue Blue
press Tab space
wait_board "Tab and Space after a click on (Re)Start" scored
note "after a click on (Re)Start, Tab and Space score the row"

# Shift+Tab to (Re)Start, a peg dropped into row 2, then Space: a new game.
press shift+Tab
read -r x y <<<"$(palette_middle Brown)"
drag "$x" "$y" $(($(hole_left 1) + 225)) $(($(hole_top 2) + 225))
wait_peg "$(hole_left 1)" "$(hole_top 2)" "${FILL[Brown]}" "Brown peg dropped into row 2, hole 1"
press space
wait_board "Space on (Re)Start after a drop" is_empty
note "after Shift+Tab and a drop, Space starts a new game"

# A peg typed in while (Re)Start has the focus, Peep Code, then Space: the
# next game.
press 6
row1_is Brown
peep_and_lose "$TRIES"
wait_board "the code after Peep Code" revealed
press space
wait_board "Space after Peep Code" is_empty
note "after Peep Code, Space starts the next game"

# Tab from (Re)Start goes to Get Scores, which Space presses.
press 1 2 3 3
row1_is Red Green Blue Blue
press Tab space
wait_board "Tab and Space from (Re)Start" scored
note "Tab from (Re)Start goes on to Get Scores"

quit_app
note "the focus stayed on the buttons"
