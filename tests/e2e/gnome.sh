#!/usr/bin/env bash
# The game on GNOME's compositor: a headless mutter with a virtual monitor,
# keys and pointer through mutter's remote-desktop interface, one session of
# it for the whole run, and the game read through its accessibility tree
# (mutter.sh, mutterplay.py). Each PART is a test of its own:
#   keys      a whole game won by keys
#   mouse     pegs dragged with the pointer, and both buttons clicked
#   boxes     every message box answered by each key that answers it
#   boxkeys   keys typed the moment a box is answered all arrive
# The game then quits by File > Quit and must end with status 0.
# Usage: gnome.sh PART PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/mutter.sh"

[ $# -eq 2 ] || { echo "usage: $0 keys|mouse|boxes|boxkeys PATH_TO_PEGVAULT" >&2; exit 2; }
PART=$1
case $PART in
    keys | mouse | boxes | boxkeys) ;;
    *) echo "no such part '$PART'" >&2; exit 2 ;;
esac

mutter_setup "gnome-$PART"
mutter_start
mutter_input_start
mutter_launch "$2"
mutter_find_board
mutter_play "$PART" || fail "the game on mutter: $PART"
mutter_quit
note "$PART passed on $MUTTER_VERSION"
