#!/usr/bin/env bash
# Makes the README's picture of the game: starts the real program under a
# private Xvfb, plays three rows with xdotool as a person would, and saves
# the window as a PNG.
# Usage: tools/screenshot.sh [PATH_TO_PEGVAULT [OUTPUT_PNG]]
# (defaults: build/app/pegvault and docs/screenshot.png; run `make build` first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/e2e/lib.sh"

program=${1:-$root/build/app/pegvault}
output=${2:-$root/docs/screenshot.png}

e2e_setup screenshot
start_xvfb
start_app "$program"

ROWS=("Red Green Blue Yellow" "Orange Brown Red Green" "Blue Yellow Orange Brown")

# The row number of the current row is drawn in italics; its picture changes
# when the next row becomes current.
label_signature() {
    shoot label
    "$CONVERT" "$SHOT" -crop "57x65+$(sx 120)+$(sy $((6840 - 1200 * ($1 - 1))))" +repage -format '%#' info:
}

row=1
for guess in "${ROWS[@]}"; do
    before=$(label_signature "$row")
    p=1
    for color in $guess; do
        read -r x y <<<"$(palette_middle "$color")"
        drag "$x" "$y" $((1200 + 720 * (p - 1) + 360)) $((6720 - 1200 * (row - 1) + 600))
        wait_peg $((1320 + 720 * (p - 1))) $((1080 + 1200 * (6 - row))) "${FILL[$color]}" \
            "$color peg dragged into row $row, hole $p"
        p=$((p + 1))
    done
    click_box 5880 5640 1215 495
    # On to the next row, unless this guess found the code.
    tries=0
    while [ "$(label_signature "$row")" = "$before" ]; do
        boxes=$(other_windows PegVault)
        if [ -n "$boxes" ]; then
            answer_box "${boxes%%$'\n'*}" Return
            wait_no_window PegVault "the message box"
            break 2
        fi
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "row $row is still the current row after Get Scores"
        sleep 0.1
    done
    row=$((row + 1))
done

"$IMPORT" -window "$WIN" "PNG24:$WORK/window.png" || fail "could not take the window's picture"
"$CONVERT" "$WORK/window.png" -strip "PNG24:$output" || fail "could not write $output"
note "saved $output"
quit_app
