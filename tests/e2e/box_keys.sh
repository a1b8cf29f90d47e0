#!/usr/bin/env bash
# Keys typed the moment a message box is answered reach the board. Level >
# 6 Colors, No Doubles asks "Restart game?"; the answer Yes (by Return, by Y
# or by a click on Yes) is followed at once, in the same burst of input, by
# a colour's digit, and that colour's peg must land in hole 1 of the new
# game's first row. Many answers in a row, each with another colour, so that
# a peg left from the answer before never passes for the new one.
# On Wayland the game runs under Weston, whose X11 backend shows its screen
# in a window of a private Xvfb and takes the keys and the mouse from there;
# Weston fades a closed window out before it hands the keyboard on. On X11
# openbox manages the screen; on bare X11 no window manager runs at all, so
# that nothing but the game gives its window the keyboard back as a box goes
# (openbox would, a moment later): there the pointer stands outside the
# window, where a key typed with the keyboard given to no window is lost, and
# the window must have the keyboard the moment the box is answered.
# Usage: box_keys.sh wayland|x11|x11-bare PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 wayland|x11|x11-bare PATH_TO_PEGVAULT" >&2; exit 2; }
SYSTEM=$1
ANSWERS=21
# The highlight of a menu's current entry, and the frame of the button that
# Return presses, as the game's style draws them.
MENU_HIGHLIGHT=308CC6
DEFAULT_FRAME=26709E

e2e_setup "box_keys-$SYSTEM"
start_xvfb
case $SYSTEM in
    wayland)
        command -v weston >/dev/null 2>&1 || fail "needed tool 'weston' not found"
        [ -x "$2" ] || fail "game binary '$2' is not executable"
        start_weston --backend=x11-backend.so --use-pixman --width=960 --height=720
        QT_QPA_PLATFORM=wayland LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' "$2" >"$WORK/app.log" 2>&1 &
        APP_PID=$!
        find_board shoot start
        # The places of lib.sh, measured from the board's corner on the screen.
        WIN_X=$BOARD_X
        WIN_Y=$BOARD_Y
        MENU_H=0
        note "the board at $BOARD_X,$BOARD_Y on the compositor's screen"
        # The compositor gives the game the keyboard when it is clicked.
        xdotool mousemove 1000 740
        sleep 0.3
        xdotool mousemove "$(sx 4800)" "$(sy 2000)"
        sleep 0.3
        xdotool click 1
        ;;
    x11)
        start_openbox
        start_app "$2"
        timeout 5 xdotool windowfocus --sync "$WIN" 2>/dev/null || true
        ;;
    x11-bare)
        manages_screen && fail "a window manager manages the screen"
        start_app "$2"
        timeout 5 xdotool windowfocus --sync "$WIN" 2>/dev/null || true
        # Keys typed while the keyboard is given to no window go to the
        # window under the pointer: none of the game's.
        xdotool mousemove 0 0
        ;;
    *) fail "no such window system '$SYSTEM'" ;;
esac

# extent HEX: the smallest box around the pixels of that colour in the
# current screenshot, "W H X Y" in screen pixels, or nothing.
extent() {
    local found
    found=$("$CONVERT" "$SHOT" -alpha off -fill black +opaque "#$1" -fill white -opaque "#$1" -format '%@' info: 2>/dev/null)
    [[ $found =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    [ "${BASH_REMATCH[1]}" -gt 1 ] && echo "${BASH_REMATCH[*]:1}"
    return 0
}

# menu_open: the entry of the current level is highlighted below the bar.
menu_open() {
    local w h x y
    read -r w h x y <<<"$(extent $MENU_HIGHLIGHT)"
    [ -n "$w" ] && [ "$w" -ge 100 ] && [ "$h" -ge 30 ]
}

# box_open: the menu has gone and a button is framed as the one Return
# presses; prints its extent.
box_open() {
    local found
    [ -z "$(extent $MENU_HIGHLIGHT)" ] || return 1
    found=$(extent $DEFAULT_FRAME)
    [ -n "$found" ] && echo "$found"
}

# wait_screen TRIES CHECK: polls the screen until the command CHECK succeeds
# on it, at most TRIES times; prints what CHECK prints.
wait_screen() {
    local tries=0 most=$1
    shift
    until shoot wait && "$@"; do
        tries=$((tries + 1))
        [ "$tries" -lt "$most" ] || return 1
        sleep 0.1
    done
}

# open_level_menu: Alt+L, and then the player looks for the menu; a press
# that opened nothing is pressed again.
open_level_menu() {
    local press
    for ((press = 1; press <= 3; press++)); do
        xdotool key alt+l
        wait_screen $((TRIES / 3)) menu_open && return 0
        note "Alt+L pressed again: the Level menu did not open"
    done
    shoot no-menu
    fail "the Level menu did not open with Alt+L"
}

for ((answer = 0; answer < ANSWERS; answer++)); do
    way=$((answer % 3))
    digit=$((answer % 6 + 1))
    color=${COLORS[$((digit - 1))]}
    open_level_menu
    xdotool key Return
    found=$(wait_screen "$TRIES" box_open) || fail "Yes in the 'Restart game?' box is not on the screen"
    read -r w h x y <<<"$found"
    box_window=$(xdotool getwindowfocus 2>/dev/null) || box_window=none
    case $way in
        0) how=Return; xdotool key Return "$digit" ;;
        1) how=Y; xdotool key y "$digit" ;;
        2)
            how="a click"
            xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1 key "$digit"
            [ "$SYSTEM" != x11-bare ] || xdotool mousemove 0 0
            ;;
    esac
    if [ "$SYSTEM" = x11-bare ]; then
        # The first window the keyboard goes to from the box's.
        tries=0
        while focus=$(xdotool getwindowfocus 2>/dev/null) && [ "$focus" = "$box_window" ]; do
            tries=$((tries + 1))
            [ "$tries" -lt "$TRIES" ] || fail "the keyboard stayed on the box after Yes by $how"
            sleep 0.01
        done
        [ "$focus" = "$WIN" ] || fail "after Yes by $how the keyboard went to window $focus, not the game's $WIN"
    fi
    TRIES=$((TRIES / 5)) wait_peg "$(peg_left 1)" $PEG_TOP "${FILL[$color]}" \
        "Yes by $how, then $digit at once (answer $((answer + 1)))"
done
note "$ANSWERS answers, each followed at once by a peg that landed"
kill -0 "$APP_PID" 2>/dev/null || fail "the game ended"
note "box keys test passed on $SYSTEM"
