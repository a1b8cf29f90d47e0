#!/usr/bin/env bash
# The game on GNOME's compositor while its screen's scale changes under it,
# as GNOME's display settings change it: a headless mutter's virtual monitor
# of 1600 x 960 goes from scale 1 to 2 (800 x 480 logical pixels, too low
# for the window as designed) and back, through mutter's own display
# configuration interface (mutterscreen.py). Each time the window is fitted
# anew, measured in the accessibility tree in logical pixels and on the
# monitor's picture, where the whole board must show at the scale; the peg
# placed before stays in its hole, and keys go on placing pegs.
# Usage: mutter_screen.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/mutter.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
command -v mutter >/dev/null 2>&1 || { echo "skipped: mutter is not installed"; exit 77; }
MUTTER_MONITOR=1600x960

mutter_setup mutter-screen
mutter_start
"$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" scales "$MUTTER_CONNECTOR" >"$WORK/scales" \
    || fail "mutter's display configuration: $(cat "$WORK/scales")"
if ! grep -qx 2 "$WORK/scales"; then
    echo "skipped: $MUTTER_VERSION offers no scale 2 for a $MUTTER_MONITOR monitor ($(tr '\n' ' ' <"$WORK/scales"))"
    exit 77
fi
mutter_input_start
mutter_launch "$1"
mutter_find_board
mutter_play place || fail "a peg before the screen changed"

# at_scale S: the monitor at scale S; waits until the window fits its
# logical size and the game goes on, and the monitor shows the whole board
# at that scale.
at_scale() {
    local logical tries=0 seen board want_w want_h seen_w seen_h top
    "$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" scale "$MUTTER_CONNECTOR" "$1" \
        || fail "mutter did not take scale $1"
    logical=$("$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" logical "$MUTTER_CONNECTOR")
    note "the monitor at scale $1: ${logical% *} logical pixels"
    SCREEN=${logical% *} BOARD_SIZE="$WORK/board" mutter_play fitted \
        || fail "the window at scale $1 (${logical% *} logical pixels)"
    read -r board <"$WORK/board"
    want_w=$((${board%x*} * $1))
    want_h=$((${board#*x} * $1))
    # The monitor shows the new frame a moment after the tree has it; a
    # board that runs off the monitor's bottom edge is told as such.
    while :; do
        mutter_shot "scale-$1"
        seen=$(grey_area)
        read -r seen_w seen_h top < <(awk -F'[x+]' '{print $1, $2, $4}' <<<"$seen")
        near "$seen_w" "$want_w" && near "$seen_h" "$want_h" && break
        tries=$((tries + 1))
        if [ "$tries" -ge $((TRIES / 10)) ]; then
            [ $((top + seen_h)) -eq "${MUTTER_MONITOR#*x}" ] && [ "$seen_h" -lt "$want_h" ] \
                && fail "at scale $1 the monitor shows the board as $seen, its lowest $((want_h - seen_h)) below the monitor's edge"
            fail "at scale $1 the monitor shows the board as $seen, not whole at ${want_w}x$want_h"
        fi
        sleep 0.2
    done
    note "at scale $1 the monitor shows the whole board, ${seen_w}x$seen_h pixels"
    mutter_play goes-on || fail "the game at scale $1"
}

# near SEEN WANT: two lengths in pixels that anti-aliased edges at a scale
# may set a few pixels apart.
near() {
    local d=$(($1 - $2))
    [ "${d#-}" -le 3 ]
}

at_scale 2
at_scale 1
mutter_quit
note "the window refitted at scale 2 and back at scale 1 on $MUTTER_VERSION"
