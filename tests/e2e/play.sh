#!/usr/bin/env bash
# One row played with the mouse: four pegs dragged from the palette into row 1,
# Get Scores, the code revealed through Cheat > Peep Code, the score beside the
# row checked against that code, then (Re)Start clears the board.
# Usage: play.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
e2e_setup play
start_xvfb
start_app "$1"

# Places of row 1's holes, its score slots and the revealed code, as peg
# top-left corners in twips.
hole_left() { echo $((1320 + 720 * ($1 - 1))); }
HOLE_TOP=$((1080 + 1200 * 5))
SLOT_LEFT=(4320 4800 4320 4800)
SLOT_TOP=($((5 * 1200 + 1320)) $((5 * 1200 + 1320)) $((5 * 1200 + 840)) $((5 * 1200 + 840)))
REVEAL_TOP=120

# The guess, for holes 1..4, and its fills. It holds a colour twice, which
# a code of this level never does: row 1 never wins, and the game goes on
# to row 2 whatever the code.
GUESS_NAMES=(Red Green Blue Red)
GUESS=()
for name in "${GUESS_NAMES[@]}"; do GUESS+=("${FILL[$name]}"); done

# Row 1's number is drawn apart from the others while it is the current row.
label_signature() {
    shoot label
    "$CONVERT" "$SHOT" -crop "57x65+$(sx 120)+$(sy 6840)" +repage -format '%#' info:
}
row1_label=$(label_signature)

for p in 1 2 3 4; do
    read -r x y <<<"$(palette_middle "${GUESS_NAMES[$((p - 1))]}")"
    # Aim at the middle of the hole, not at a peg's place: the drop is by hole.
    drag "$x" "$y" $((1200 + 720 * (p - 1) + 360)) $((6720 + 600))
    wait_peg "$(hole_left $p)" "$HOLE_TOP" "${GUESS[$((p - 1))]}" \
        "${GUESS_NAMES[$((p - 1))]} peg dragged into row 1, hole $p"
done
note "row 1 holds ${GUESS_NAMES[*]}"

click_box 5880 5640 1215 495
tries=0
while [ "$(label_signature)" = "$row1_label" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge "$TRIES" ] && fail "row 1 is still the current row after Get Scores"
    sleep 0.1
done

# Cheat > Peep Code, Yes; then the game is lost.
peep_and_lose "$TRIES"

shoot revealed
code=()
for i in 1 2 3 4; do
    code+=("$(peg_color "$(hole_left $i)" "$REVEAL_TOP")")
done
names=""
for c in "${code[@]}"; do
    n=$(color_named "$c")
    case $n in
        unknown*|Purple) fail "revealed code peg shows $c, not one of the six colours of this level" ;;
    esac
    case " $names " in
        *" $n "*) fail "revealed code repeats $n, but the level allows no doubles" ;;
    esac
    names="${names:+$names }$n"
done
note "revealed code: $names"

blacks=0
for i in 0 1 2 3; do
    [ "${GUESS[$i]}" = "${code[$i]}" ] && blacks=$((blacks + 1))
done
common=0
for name in "${COLORS[@]}"; do
    c=${FILL[$name]}
    in_guess=0; in_code=0
    for i in 0 1 2 3; do
        [ "${GUESS[$i]}" = "$c" ] && in_guess=$((in_guess + 1))
        [ "${code[$i]}" = "$c" ] && in_code=$((in_code + 1))
    done
    common=$((common + (in_guess < in_code ? in_guess : in_code)))
done
whites=$((common - blacks))
note "expected score: $blacks black, $whites white"

for k in 1 2 3 4; do
    if [ $k -le $blacks ]; then
        want=000000; what="black score peg"
    elif [ $k -le $((blacks + whites)) ]; then
        want=FFFFFF; what="white score peg"
    else
        want=$BACKGROUND; what="empty score slot"
    fi
    seen=$(peg_color "${SLOT_LEFT[$((k - 1))]}" "${SLOT_TOP[$((k - 1))]}")
    [ "$seen" = "$want" ] \
        || fail "score slot $k of row 1 (guess ${GUESS_NAMES[*]}, code $names, score $blacks black $whites white): expected $what $want, saw $seen"
done

# (Re)Start: code, row 1 and its score are gone.
click_box 5880 2040 1215 495
tries=0
while :; do
    shoot restarted
    points=()
    for i in 1 2 3 4; do
        points+=($(($(hole_left $i) + 225)) $((REVEAL_TOP + 225)))
        points+=($(($(hole_left $i) + 225)) $((HOLE_TOP + 225)))
        points+=($((SLOT_LEFT[i - 1] + 225)) $((SLOT_TOP[i - 1] + 225)))
    done
    seen=$(colors_at "${points[@]}" | sort -u)
    [ "$seen" = "$BACKGROUND" ] && break
    tries=$((tries + 1))
    [ "$tries" -ge "$TRIES" ] && expect_all "$BACKGROUND" "after (Re)Start, code, row 1 and score places" "${points[@]}"
    sleep 0.1
done

quit_app
note "play test passed"
