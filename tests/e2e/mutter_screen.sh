#!/usr/bin/env bash
# The game on GNOME's compositor while its screen changes under it, as
# GNOME's display settings change it, through mutter's own display
# configuration interface (mutterscreen.py). MODE is
#   scale  the game opens on a headless mutter's virtual monitor of 1600 x 960
#          at scale 2 (800 x 480 logical pixels, too low for the window as
#          designed), and the scale goes to 1, to 2 and back to 1
#   move   the game opens on a monitor of 1600 x 960 at scale 2, and that
#          monitor goes, as a laptop's panel goes when its lid shuts: mutter
#          moves the window to the other, of 1024 x 768 at scale 1
# Each time the window is fitted anew, measured in the accessibility tree in
# logical pixels and on the monitor's picture, where the whole board must
# show at the scale; the peg placed before stays in its hole, and keys go on
# placing pegs.
# Usage: mutter_screen.sh scale|move PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/mutter.sh"

[ $# -eq 2 ] || { echo "usage: $0 scale|move PATH_TO_PEGVAULT" >&2; exit 2; }
MODE=$1
case $MODE in
    scale) MUTTER_MONITOR=1600x960 ;;
    move) MUTTER_MORE_MONITORS=(1600x960) ;;
    *) echo "no such mode '$MODE'" >&2; exit 2 ;;
esac
command -v mutter >/dev/null 2>&1 || { echo "skipped: mutter is not installed"; exit 77; }
# The monitor whose scale goes to 2.
SCALED=Meta-0
[ "$MODE" = move ] && SCALED=Meta-1

mutter_setup "mutter-screen-$MODE"
mutter_start
"$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" scales "$SCALED" >"$WORK/scales" \
    || fail "mutter's display configuration: $(cat "$WORK/scales")"
if ! grep -qx 2 "$WORK/scales"; then
    echo "skipped: $MUTTER_VERSION offers no scale 2 for a 1600x960 monitor ($(tr '\n' ' ' <"$WORK/scales"))"
    exit 77
fi

# logical_size CONNECTOR: that monitor's size in logical pixels.
logical_size() {
    local logical
    logical=$("$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" logical "$1") || fail "mutter's display configuration: $logical"
    echo "${logical% *}"
}

# set_scale S: the monitor at scale S.
set_scale() {
    "$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" scale "$MUTTER_CONNECTOR" "$1" \
        || fail "mutter did not take scale $1"
}

# shown_whole S: waits until the window fits the logical size of the
# monitor, at scale S, and the monitor shows the whole board at that scale.
shown_whole() {
    local logical tries=0 seen board want_w want_h seen_w seen_h top
    logical=$(logical_size "$MUTTER_CONNECTOR")
    note "the monitor at scale $1: $logical logical pixels"
    SCREEN=$logical BOARD_SIZE="$WORK/board" mutter_play fitted || fail "the window at scale $1 ($logical logical pixels)"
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
}

# at_scale S: the monitor changed to scale S under the game: the window fits
# anew, shows whole, and the game goes on.
at_scale() {
    set_scale "$1"
    shown_whole "$1"
    mutter_play goes-on || fail "the game at scale $1"
}

# near SEEN WANT: two lengths in pixels that anti-aliased edges at a scale
# may set a few pixels apart.
near() {
    local d=$(($1 - $2))
    [ "${d#-}" -le 3 ]
}

if [ "$MODE" = scale ]; then
    # The game opens at scale 2, then the scale goes to 1, to 2 and to 1.
    set_scale 2
    mutter_input_start
    mutter_launch "$2"
    mutter_play active || fail "the game's window did not become active"
    shown_whole 2
    mutter_play place || fail "a peg before the screen changed"
    at_scale 1
    at_scale 2
    at_scale 1
    mutter_quit
    note "the window opened whole at scale 2 and refitted at scales 1, 2 and 1 on $MUTTER_VERSION"
    exit 0
fi

"$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" scale "$SCALED" 2 || fail "mutter did not take scale 2"
primary=$("$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" primary)
[ "$primary" = "$SCALED" ] || fail "the new window would open on $primary, not on $SCALED"
mutter_input_start
mutter_launch "$2"
mutter_play active || fail "the game's window did not become active"
opened=$(logical_size "$SCALED")
SCREEN=$opened BOARD_SIZE="$WORK/board" mutter_play fitted || fail "the window on a monitor of $opened logical pixels"
mutter_play place || fail "a peg before the screen changed"
"$MUTTER_PYTHON" "$MUTTER_HERE/mutterscreen.py" only "$MUTTER_CONNECTOR" || fail "mutter did not switch $SCALED off"
note "$SCALED switched off: $MUTTER_CONNECTOR alone, $(logical_size "$MUTTER_CONNECTOR") logical pixels"
# mutter ends the remote-desktop session as a monitor goes; a new one holds
# the seat's keyboard and pointer again.
mutter_send renew
mutter_send key shift
mutter_send move "${MUTTER_MONITOR%x*}" "${MUTTER_MONITOR#*x}"
wait_ready "$MUTTER_PID" mutter seat_has_both
SCREEN=$(logical_size "$MUTTER_CONNECTOR") BOARD_SIZE="$WORK/board" mutter_play fitted \
    || fail "the window moved to $MUTTER_CONNECTOR"
find_board mutter_shot moved
note "the whole board on $MUTTER_CONNECTOR at $BOARD_X,$BOARD_Y"
# The window went inactive with the session that held the seat's keyboard:
# a click on the board's ground, off every hole, makes it active again.
if ! mutter_play active-now; then
    mutter_send move $((BOARD_X + 466)) $((BOARD_Y + 520))
    mutter_send down left
    mutter_send up left
    note "the window clicked to make it active again"
fi
mutter_play goes-on || fail "the game on $MUTTER_CONNECTOR"
mutter_quit
note "the window refitted as it moved from $SCALED at scale 2 to $MUTTER_CONNECTOR at scale 1 on $MUTTER_VERSION"
