#!/usr/bin/env bash
# The game's window maximised under a Wayland compositor (Weston, headless):
# the game keeps running, its client area stays 500 x 535 pixels on the
# compositor's screen, and File > Quit ends it with status 0. Both ways a
# window gets maximised are tried: through the platform window, as the
# toolkit's own title bar asks, and through the widget.
#
# Headless Weston has no input devices, so the probe program (the game's
# window with a hook that maximises it) opens File from its menu bar and
# gives the open menu the Q key itself; the screen is read back with
# weston-screenshooter.
# Usage: wayland.sh PATH_TO_PEGVAULT_MAXIMISE_PROBE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT_MAXIMISE_PROBE" >&2; exit 2; }
PROBE=$1
DESKTOP=204060
WESTON_PID=""

for tool in weston weston-screenshooter "$CONVERT"; do
    command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
done
[ -x "$PROBE" ] || fail "probe '$PROBE' is not executable"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-e2e-wayland.XXXXXX") || fail "cannot make a work folder"

stop_weston() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
    fi
    if [ -n "$WESTON_PID" ] && kill -0 "$WESTON_PID" 2>/dev/null; then
        kill "$WESTON_PID" 2>/dev/null
        wait "$WESTON_PID" 2>/dev/null
    fi
    cleanup
}
trap stop_weston EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="pegvault-$$"
cat >"$WORK/weston.ini" <<EOF
[shell]
background-color=0xff$DESKTOP
EOF
# The pixman renderer so that the screen can be read back (--debug allows it).
weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 --width=1024 --height=768 \
    --socket="$WAYLAND_DISPLAY" --config="$WORK/weston.ini" >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
tries=0
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
    kill -0 "$WESTON_PID" 2>/dev/null || fail "weston did not start: $(cat "$WORK/weston.log")"
    tries=$((tries + 1))
    [ "$tries" -ge "$TRIES" ] && fail "weston made no socket"
    sleep 0.1
done
note "weston on $WAYLAND_DISPLAY"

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

# In a sanitized build the probe runs without leak checking: Qt's Wayland
# client leaves its protocol objects and its EGL loader's state to the end of
# the process, the latter in a module that is unloaded by then and so cannot
# be named in a suppression. The same window code runs with leak checking in
# every other test.
PROBE_ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

for route in title-bar window; do
    note "maximised through the $route"
    log="$WORK/probe-$route.log"
    mkfifo "$WORK/input-$route"
    ASAN_OPTIONS=$PROBE_ASAN_OPTIONS QT_QPA_PLATFORM=wayland "$PROBE" "$route" <"$WORK/input-$route" >"$log" 2>&1 &
    APP_PID=$!
    exec 4>"$WORK/input-$route"

    tries=0
    until grep -q '^maximised' "$log"; do
        kill -0 "$APP_PID" 2>/dev/null || fail "the game ended after maximising ($route): $(cat "$log")"
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "the window was not maximised ($route): $(cat "$log")"
        sleep 0.1
    done
    note "$(grep '^maximised' "$log")"
    # The compositor checks the frame against the state as it draws the
    # window again; give it a moment to have done so.
    sleep 0.5
    kill -0 "$APP_PID" 2>/dev/null || fail "the game ended after drawing maximised ($route): $(cat "$log")"
    grep -q 'Protocol error' "$log" && fail "protocol error ($route): $(cat "$log")"

    # The board is the one area of grey B9B9B9 on the screen: its extent is
    # the client area. The compositor's pictures are a shade off the exact
    # colours, and anti-aliased text elsewhere has a few such grey pixels, so
    # near colours count and specks are opened away.
    # The compositor may show the new frame a little after the probe has
    # drawn it, above all on a busy machine: look again until it does.
    tries=0
    while :; do
        screen_shot "maximised-$route"
        board=$("$CONVERT" "$SHOT" -alpha off -fuzz 1% -fill black +opaque "#$BACKGROUND" -fill white \
            -opaque "#$BACKGROUND" -morphology Open Square:2 -format '%@' info: 2>/dev/null)
        size=${board%%+*}
        [ "$size" = "500x535" ] && break
        tries=$((tries + 1))
        [ $tries -ge $((TRIES / 10)) ] && break
        sleep 0.2
    done
    [ "$size" = "500x535" ] || fail "the client area shows as $board on screen, expected 500x535 ($route)"
    x=$(echo "$board" | cut -d+ -f2)
    y=$(echo "$board" | cut -d+ -f3)
    # Beside the board is the window itself, not the desktop: it was maximised.
    beside=$("$CONVERT" "$SHOT" -fuzz 2% -fill black +opaque "#$DESKTOP" -format "%[hex:p{$((x + 520)),$((y + 100))}]" \
        info: | cut -c 1-6)
    [ "$beside" = 000000 ] || fail "the window was not maximised on screen ($route)"

    echo quit >&4
    tries=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "the game still runs after File > Quit ($route)"
        sleep 0.1
    done
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    exec 4>&-
    [ "$status" -eq 0 ] || fail "the game ended with status $status after File > Quit ($route): $(cat "$log")"
done
note "wayland test passed"
