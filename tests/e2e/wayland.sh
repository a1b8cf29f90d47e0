#!/usr/bin/env bash
# The game's window maximised and made full screen under a Wayland compositor
# (Weston, headless): the game keeps running, its client area stays 500 x 535
# pixels on the compositor's screen, and File > Quit ends it with status 0.
# Both ways into each state are tried: through the platform window, as the
# toolkit's own title bar or the compositor asks, and through the widget.
#
# Headless Weston has no input devices, so the probe program (the game's
# window with a hook that maximises it or makes it full screen) opens File
# from its menu bar and gives the open menu the Q key itself; the screen is
# read back with weston-screenshooter.
# Usage: wayland.sh PATH_TO_PEGVAULT_MAXIMISE_PROBE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT_MAXIMISE_PROBE" >&2; exit 2; }
PROBE=$1
DESKTOP=204060

for tool in weston weston-screenshooter "$CONVERT"; do
    command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
done
[ -x "$PROBE" ] || fail "probe '$PROBE' is not executable"
e2e_work wayland

cat >"$WORK/weston.ini" <<EOF
[shell]
background-color=0xff$DESKTOP
EOF
# The pixman renderer so that the screen can be read back (--debug allows it).
start_weston --backend=headless-backend.so --use-pixman --debug --width=1024 --height=768 --config="$WORK/weston.ini"

# screen_shot LABEL: the compositor's screen into $SHOT.
screen_shot() {
    local after="" picture
    SHOT="$WORK/$1.png"
    rm -f "$WORK"/wayland-screenshot-*.png
    (cd "$WORK" && weston-screenshooter >"$WORK/shooter.log" 2>&1) || fail "screenshot failed: $(cat "$WORK/shooter.log")"
    for picture in "$WORK"/wayland-screenshot-*.png; do
        if [ -e "$picture" ]; then
            after=$picture
            break
        fi
    done
    [ -n "$after" ] || fail "weston-screenshooter left no picture"
    mv "$after" "$SHOT"
}

# In a sanitized build the probe's leaks are looked for with the slow
# unwinder: Qt's Wayland client keeps the protocol objects it makes at start
# to the end of the process, and only a whole stack shows that it made them
# (the suppressions name its frames; libwayland's own have no names).
PROBE_ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

for route in title-bar window full-screen window-full-screen; do
    note "filled through the $route"
    QT_QPA_PLATFORM=wayland probe_start "$PROBE" "$route"
    grep -q 'Protocol error' "$PROBE_LOG" && fail "protocol error ($route): $(cat "$PROBE_LOG")"
    find_board screen_shot "filled-$route"
    # Beside the board is the window itself, not the desktop: it fills the screen.
    beside=$("$CONVERT" "$SHOT" -fuzz 2% -fill black +opaque "#$DESKTOP" \
        -format "%[hex:p{$((BOARD_X + 520)),$((BOARD_Y + 100))}]" info: | cut -c 1-6)
    [ "$beside" = 000000 ] || fail "the window does not fill the screen ($route)"
    probe_quit "$route"
done
note "wayland test passed"
