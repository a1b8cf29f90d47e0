#!/usr/bin/env bash
# The peg limit, reached by hand: a colour of the code is found by scoring a
# row of it, then its palette peg is clicked 32,767 times; Cheat > Peep Code
# must still show all four pegs of the code.
# Usage: peg_limit.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
e2e_setup peg_limit
start_xvfb
start_app "$1"

PRESSES=32767
# The clicks queue up far ahead of the game; waiting for it to catch up may
# take much longer than any other wait, above all in a sanitized build.
CATCH_UP_TRIES=$((TRIES * 40))

# Colours to try, and the fills of this level's six colours.
NAMES=(Red Green Blue)
ALL_FILLS=""
for name in "${COLORS[@]:0:6}"; do ALL_FILLS="${ALL_FILLS:+$ALL_FILLS }${FILL[$name]}"; done

row_top() { echo $((1080 + 1200 * (6 - $1))); }
label_signature() {
    shoot label
    "$CONVERT" "$SHOT" -crop "57x65+$(sx 120)+$(sy $((6840 - 1200 * ($1 - 1))))" +repage -format '%#' info:
}

# At this level no colour is in the code twice, so a row of one colour
# scores one black peg if the colour is in the code and nothing otherwise.
# Of any three colours of six, at least one is in a code of four.
found=""
for r in 1 2 3; do
    i=$((r - 1))
    read -r x y <<<"$(palette_middle "${NAMES[$i]}")"
    label=$(label_signature "$r")
    for p in 1 2 3 4; do
        drag "$x" "$y" $((1560 + 720 * (p - 1))) $((7320 - 1200 * (r - 1)))
        wait_peg $((1320 + 720 * (p - 1))) "$(row_top "$r")" "${FILL[${NAMES[$i]}]}" "${NAMES[$i]} peg in row $r, hole $p"
    done
    click_box 5880 5640 1215 495
    tries=0
    while [ "$(label_signature "$r")" = "$label" ]; do
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "row $r is still the current row after Get Scores"
        sleep 0.1
    done
    if [ "$(peg_color_now 4320 $(($(row_top "$r") + 240)) score)" = 000000 ]; then
        found=$i
        break
    fi
done
[ -n "$found" ] || fail "none of ${NAMES[*]} scored a black peg, but four of six colours are in the code"
note "${NAMES[$found]} is in the code; pressing its palette peg $PRESSES times"

read -r x y <<<"$(palette_middle "${NAMES[$found]}")"
xdotool mousemove "$(sx "$x")" "$(sy "$y")" click --repeat $PRESSES --delay 1 1

# Cheat > Peep Code, Yes, OK.
peep_and_lose "$CATCH_UP_TRIES"

shoot revealed
code=""
for i in 1 2 3 4; do
    seen=$(peg_color $((1320 + 720 * (i - 1))) 120)
    case " $ALL_FILLS " in
        *" $seen "*) ;;
        *) fail "revealed code position $i shows $seen, not a peg of this level (code so far: $code)" ;;
    esac
    code="${code:+$code }$seen"
done
case " $code " in
    *" ${FILL[${NAMES[$found]}]} "*) ;;
    *) fail "the revealed code $code lacks ${NAMES[$found]} (${FILL[${NAMES[$found]}]}), which scored a black peg" ;;
esac
note "revealed code after $PRESSES presses: $code"

quit_app
note "peg limit test passed"
