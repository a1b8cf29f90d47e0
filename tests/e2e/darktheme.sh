#!/usr/bin/env bash
# The game on a dark desktop: qt6ct's "darker" colour scheme. The board keeps
# its grey with black lines, row numbers and level caption; the menu bar and
# the message box take the dark colours.
# Usage: darktheme.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
SCHEME=/usr/share/qt6ct/colors/darker.conf
# The scheme's window colour.
DARK=222020
e2e_setup darktheme
[ -r "$SCHEME" ] || fail "qt6ct's colour scheme $SCHEME is missing"

mkdir -p "$WORK/config/qt6ct"
cat >"$WORK/config/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=$SCHEME
custom_palette=true
style=Fusion
EOF
export XDG_CONFIG_HOME="$WORK/config"
export QT_QPA_PLATFORMTHEME=qt6ct
# qt6ct has fontconfig load its configuration, which fontconfig keeps to the
# end of the process; in a sanitized build leaks are looked for with the slow
# unwinder, whose stacks reach the fontconfig frame that the suppressions name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

start_xvfb
start_app "$1"

# Lines across and down, and the background between them.
expect_all 000000 "grid line" 2000 720 2000 7920 1200 4320 5400 4320
expect_all "$BACKGROUND" "board background" 60 60 1560 7320 4800 3900

# crop_colours LEFT TOP WIDTH HEIGHT: the colours in that part of the client
# area (twips) of the current screenshot, one hex value a line.
crop_colours() {
    "$CONVERT" "$SHOT" -crop "$(($3 / 15))x$(($4 / 15))+$(sx "$1")+$(sy "$2")" +repage -depth 8 \
        -format %c histogram:info: | grep -o '#[0-9A-F]\{6\}' | cut -c 2-
}

# The texts of the board are in black ink on its grey.
check_ink() {
    local colours
    colours=$(crop_colours "$2" "$3" "$4" "$5")
    grep -qx 000000 <<<"$colours" || fail "$1 shows no black ink"
    grep -qx FFFFFF <<<"$colours" && fail "$1 is drawn in the desktop's white"
    return 0
}
check_ink "row number 1" 120 6840 855 975
check_ink "row number 6" 120 840 855 975
check_ink "level caption" 5520 120 1815 1455

# The menu bar, right of its last menu, has the desktop's window colour.
shoot menubar
bar=$("$CONVERT" "$SHOT" -format "%[hex:p{$((WIN_X + WIN_W - 5)),$((WIN_Y + MENU_H / 2))}]" info: | cut -c 1-6)
[ "$bar" = "$DARK" ] || fail "the menu bar is $bar, not the desktop's $DARK"

# "Restart game?" from the Level menu: a dark box.
open_menu 2 >/dev/null || exit 1
xdotool key Return
box=$(wait_window PegVault "the Restart game? box") || exit 1
# The box is on the screen before it is drawn: look until it is, or the
# wait's bound is out.
for ((tries = 0; tries < TRIES; tries++)); do
    shoot box
    info=$(xwininfo -id "$box")
    bx=$(echo "$info" | awk -F: '/Absolute upper-left X/ {print $2+0}')
    by=$(echo "$info" | awk -F: '/Absolute upper-left Y/ {print $2+0}')
    corner=$("$CONVERT" "$SHOT" -format "%[hex:p{$((bx + 3)),$((by + 3))}]" info: | cut -c 1-6)
    [ "$corner" = "$DARK" ] && break
    sleep 0.1
done
[ "$corner" = "$DARK" ] || fail "the message box is $corner, not the desktop's $DARK"
answer_box "$box" Escape
wait_no_window PegVault "the Restart game? box"

quit_app
note "dark theme test passed"
