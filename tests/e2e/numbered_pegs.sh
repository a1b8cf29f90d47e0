#!/usr/bin/env bash
# The game started as the desktop entry's "Play with numbered pegs" starts it:
# seven colours from the Level menu, pegs placed by keys and by mouse, one
# held mid-drag, the code shown by Cheat > Peep Code. Every peg on the screen,
# on the palette, in the holes, held and in the code, is the numbered picture
# of its colour, pixel for pixel; and the seven palette pegs of the
# screenshot, seen through each colour vision, differ pairwise by a CIEDE2000
# of 20 or more at a dozen or more pixels.
# Usage: numbered_pegs.sh PATH_TO_PEGVAULT DESKTOP_ENTRY PEG_PICTURES_PROGRAM
# With PEGVAULT_E2E_KEEP=1 the screenshots, and the last one as each vision
# sees it, stay in the work folder.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 3 ] || { echo "usage: $0 PATH_TO_PEGVAULT DESKTOP_ENTRY PEG_PICTURES_PROGRAM" >&2; exit 2; }
PYTHON=/usr/bin/python3
SEEN="$(dirname "$0")/pegsseen.py"
e2e_setup numbered_pegs

# The action's command line, with the built program in place of the
# installed one.
exec_line=$(awk '/^\[/ { action = ($0 == "[Desktop Action numbered-pegs]") }
                 action && /^Exec=/ { sub(/^Exec=/, ""); print }' "$2")
read -r -a command <<<"$exec_line"
[ "${command[0]:-}" = pegvault ] || fail "the desktop entry's numbered-pegs action runs '$exec_line'"
command[0]=$1
note "the action runs: ${command[*]}"

mkdir "$WORK/pictures"
"$3" "$WORK/pictures" || fail "the numbered pictures could not be drawn"

start_xvfb
start_app "${command[@]}"

# A peg's fill is read beside its number, 5 px in from the left.
PEG_FILL_X=75

# expect_shown NAME LEFT TOP ...: the pegs at those client twips in the
# current screenshot are the numbered pictures of those colours ("any": of
# some colour); prints the colours found.
expect_shown() {
    local args=() found
    while [ $# -ge 3 ]; do
        args+=("$1" "$(sx "$2")" "$(sy "$3")")
        shift 3
    done
    found=$("$PYTHON" "$SEEN" shows "$SHOT" "$WORK/pictures" "${args[@]}" 2>"$WORK/shows.err") \
        || fail "$(cat "$WORK/shows.err")"
    echo "$found"
}

palette_args() {
    local color left top
    for color in "${COLORS[@]}"; do
        read -r left top <<<"${PALETTE[$color]}"
        echo "$color $left $top"
    done
}

# Level > "7 Colors, No Doubles", the fourth entry, and Yes.
open_menu 2 >/dev/null || exit 1
xdotool key Down Down Down Return
box=$(wait_window PegVault "the 'Restart game?' box") || exit 1
answer_box "$box" Return
wait_no_window PegVault "the 'Restart game?' box"
read -r left top <<<"${PALETTE[Purple]}"
wait_peg "$left" "$top" "${FILL[Purple]}" "the Purple palette peg at seven colours"
shoot palette
# shellcheck disable=SC2046 # one word per field
expect_shown $(palette_args) >/dev/null
note "the seven palette pegs are numbered 1 to 7"

# By keys: 1 (Red) into hole 1, 7 (Purple) into hole 2.
focus_window "$WIN"
xdotool key 1
wait_peg "$(peg_left 1)" "$PEG_TOP" "${FILL[Red]}" "Red peg placed by key 1"
xdotool key 7
wait_peg "$(peg_left 2)" "$PEG_TOP" "${FILL[Purple]}" "Purple peg placed by key 7"

# By mouse: Brown into hole 3, Orange into hole 4.
read -r x y <<<"$(palette_middle Brown)"
drag "$x" "$y" "$(hole_x 3)" "$HOLE_Y"
wait_peg "$(peg_left 3)" "$PEG_TOP" "${FILL[Brown]}" "Brown peg dragged into hole 3"
read -r x y <<<"$(palette_middle Orange)"
drag "$x" "$y" "$(hole_x 4)" "$HOLE_Y"
wait_peg "$(peg_left 4)" "$PEG_TOP" "${FILL[Orange]}" "Orange peg dragged into hole 4"
shoot row1
expect_shown Red "$(peg_left 1)" "$PEG_TOP" Purple "$(peg_left 2)" "$PEG_TOP" \
    Brown "$(peg_left 3)" "$PEG_TOP" Orange "$(peg_left 4)" "$PEG_TOP" >/dev/null
note "row 1 shows 1, 7, 6 and 5 where the pegs lie"

# The peg of hole 1 held over the board: it stays in its hole, numbered,
# while the pointer carries its outline; let go over the same hole.
xdotool mousemove "$(sx "$(hole_x 1)")" "$(sy "$HOLE_Y")" mousedown 1
xdotool mousemove "$(sx 2500)" "$(sy 3000)"
sleep 0.3
shoot held
expect_shown Red "$(peg_left 1)" "$PEG_TOP" >/dev/null
xdotool mousemove "$(sx "$(hole_x 1)")" "$(sy "$HOLE_Y")" mouseup 1
note "a held peg keeps its number"

# Get Scores, then the code.
click_box 5880 5640 1215 495
peep_and_lose "$TRIES"
tries=0
until [ "$(peg_color_now 1320 120 code)" != "$BACKGROUND" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge "$TRIES" ] && fail "the code was not shown above the board"
    sleep 0.1
done
shoot code
code=$(expect_shown any 1320 120 any 2040 120 any 2760 120 any 3480 120)
note "the code shows as the numbered $code"

shoot final
# shellcheck disable=SC2046 # one word per field
"$PYTHON" "$SEEN" apart "$SHOT" "$WORK/simulated" $(palette_args | while read -r color left top; do
    echo "$color $(sx "$left") $(sy "$top")"
done) >"$WORK/apart.log" 2>&1 || fail "the palette pegs do not all look apart: $(cat "$WORK/apart.log")"
sed 's/^/e2e: /' "$WORK/apart.log"

quit_app
note "numbered pegs test passed"
