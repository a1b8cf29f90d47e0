#!/usr/bin/env bash
# Keys typed the moment a message box is answered reach the board. Level >
# 6 Colors, No Doubles asks "Restart game?"; the answer Yes (by Return, by Y
# or by a click on Yes) is followed at once, in the same burst of input, by
# a colour's digit, and that colour's peg must land in hole 1 of the new
# game's first row. Many answers in a row, each with another colour, so that
# a peg left from the answer before never passes for the new one.
# On Wayland the game runs under Weston, whose X11 backend shows its screen
# in a window of a private Xvfb and takes the keys and the mouse from there;
# Where Weston gives the box the keyboard, it fades the closed box out
# before it hands the keyboard back, and a busy machine takes its time over
# that: the menu is opened once the game's window has the keyboard again, as
# its protocol log shows. On X11 openbox manages the screen, and the window
# has the keyboard when it is the active one; on bare X11 no window manager
# runs at all, so that nothing but the game gives its window the keyboard
# back as a box goes (openbox would, a moment later): there the pointer
# stands outside the window, where a key typed with the keyboard given to no
# window is lost, and the window must have the keyboard the moment the box
# is answered. The menu, once asked for, is waited for as long as any other
# wait of the test, never asked for again.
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
        # A key held down is never repeated, neither by the X server nor
        # by the game (the compositor's repeat rate, 0, tells it so).
        xset r off
        printf '[keyboard]\nrepeat-rate=0\n' >"$WORK/weston.ini"
        start_weston --backend=x11-backend.so --config="$WORK/weston.ini" --use-pixman --width=960 --height=720
        # The protocol goes to a log of its own, not shown with the game's.
        WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' "$2" \
            >"$WORK/app.log" 2>"$WORK/protocol.log" &
        APP_PID=$!
        find_board shoot start
        # The places of lib.sh, measured from the board's corner on the screen.
        WIN_X=$BOARD_X
        WIN_Y=$BOARD_Y
        MENU_H=0
        note "the board at $BOARD_X,$BOARD_Y on the compositor's screen"
        # The compositor gives the game the keyboard when it is clicked, once
        # the pointer has come in from outside its window onto the board.
        xdotool mousemove 1000 740
        seen=$(protocol_lines "$WORK/protocol.log" "$POINTER_SEEN")
        xdotool mousemove "$(sx 4800)" "$(sy 2000)"
        wait_protocol "$WORK/protocol.log" "$POINTER_SEEN" "$seen" "the game never saw the pointer come onto its board"
        xdotool click 1
        ;;
    x11)
        start_openbox
        start_app "$2"
        focus_window "$WIN"
        ;;
    x11-bare)
        manages_screen && fail "a window manager manages the screen"
        start_app "$2"
        focus_window "$WIN"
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

# has_keyboard: the game's main window has the keyboard. On Wayland the
# compositor's last keyboard enter or leave was an enter to the surface that
# had it first (the board, clicked at the start); libwayland writes an
# object as wl_surface@20 up to 1.22 and as wl_surface#20 from 1.23 on.
has_keyboard() {
    case $SYSTEM in
        x11) [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ] ;;
        wayland)
            awk '/wl_keyboard[@#][0-9]+\.(enter|leave)\(/ {
                     surface = ""
                     if (match($0, /wl_surface[@#][0-9]+/)) surface = substr($0, RSTART + 11, RLENGTH - 11)
                     entered = $0 ~ /\.enter\(/
                     if (entered && first == "") first = surface
                     last = (entered ? "enter " : "leave ") surface
                 }
                 END { exit !(first != "" && last == "enter " first) }' "$WORK/protocol.log"
            ;;
    esac
}

# open_level_menu: once the window has the keyboard, Alt+L, and then the
# player looks for the menu. Weston lets a menu have the keyboard only while
# the key that opened it is the last one it has passed on: a key let go
# before the game has asked for the menu, as happens on a busy machine,
# closes it at once. On Wayland the keys are held down until it shows.
open_level_menu() {
    local tries=0 opened=0
    until has_keyboard; do
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "the game's window did not get the keyboard back"
        sleep 0.1
    done
    case $SYSTEM in
        x11)
            xdotool key alt+l
            wait_screen "$TRIES" menu_open && opened=1
            ;;
        wayland)
            xdotool keydown alt keydown l
            wait_screen "$TRIES" menu_open && opened=1
            xdotool keyup l keyup alt
            ;;
    esac
    [ "$opened" -eq 1 ] && return 0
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
