# shellcheck shell=bash
# Helpers for the end-to-end tests on GNOME's compositor: a headless mutter
# with a virtual monitor on a private session bus, which also carries the
# accessibility bus that the game's tree is read from; PipeWire for mutter's
# screen cast, which places the pointer and takes the screenshots; and one
# input client (mutterinput.py) that sends keys and pointer through mutter's
# remote-desktop interface for the whole run. All of it runs under RUN_AS
# (lib.sh) when a test sets it, as one user with the buses and the game.
# Sourced after lib.sh (bash); nothing here runs on its own.

. "$(dirname "${BASH_SOURCE[0]}")/../support/a11ybus.sh"

MUTTER_PYTHON=/usr/bin/python3
MUTTER_HERE=$(dirname "${BASH_SOURCE[0]}")
MUTTER_MONITOR=1024x768
MUTTER_PID=""
PIPEWIRE_PID=""
WIREPLUMBER_PID=""
INPUT_PID=""
INPUT_FD=""
MUTTER_VERSION=""

# mutter_setup NAME: a check that the tools exist, the work folder and the
# traps, and the step that ends what the run starts here.
mutter_setup() {
    local tool
    for tool in mutter pipewire wireplumber "$CONVERT"; do
        command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
    done
    "$MUTTER_PYTHON" -c 'import gi; gi.require_version("Gst", "1.0"); from gi.repository import Gio, Gst; import pyatspi' \
        2>/dev/null || fail "python3-gi, gir1.2-gstreamer-1.0 or python3-pyatspi is not installed"
    e2e_work "$1"
    at_exit mutter_stop
}

# mutter_start: the session bus with its accessibility bus, PipeWire, and
# mutter on a socket of its own; exports XDG_RUNTIME_DIR, WAYLAND_DISPLAY
# and DBUS_SESSION_BUS_ADDRESS. mutter's settings are its defaults, whatever
# the machine's user has set.
mutter_start() {
    export XDG_RUNTIME_DIR="$WORK/runtime"
    # A test that runs as another user has made the folder for that user.
    [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
    export GSETTINGS_BACKEND=memory
    a11y_bus_start "$WORK" "$TRIES" "${RUN_AS[@]}" 2>"$WORK/a11y.err" || fail "$(cat "$WORK/a11y.err")"
    "${RUN_AS[@]}" pipewire >"$WORK/pipewire.log" 2>&1 &
    PIPEWIRE_PID=$!
    wait_ready "$PIPEWIRE_PID" pipewire test -S "$XDG_RUNTIME_DIR/pipewire-0"
    # The session manager links the screenshots' reader to the stream.
    "${RUN_AS[@]}" wireplumber >"$WORK/wireplumber.log" 2>&1 &
    WIREPLUMBER_PID=$!
    export WAYLAND_DISPLAY="pegvault-mutter-$$"
    "${RUN_AS[@]}" mutter --headless --wayland --no-x11 --virtual-monitor "$MUTTER_MONITOR" --wayland-display "$WAYLAND_DISPLAY" \
        >"$WORK/mutter.log" 2>&1 &
    MUTTER_PID=$!
    wait_ready "$MUTTER_PID" mutter test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    MUTTER_VERSION=$(mutter --version | head -n 1)
    note "running on $MUTTER_VERSION, headless, $MUTTER_MONITOR, Wayland socket $WAYLAND_DISPLAY"
}

# The virtual monitor's connector, as mutter names it.
MUTTER_CONNECTOR=Meta-0

# mutter_input_start: the input client, its commands on a pipe, its answers
# in $WORK/input.out; waits until its sessions run and presses Shift, so
# that the seat has a keyboard before any window maps. Exports MUTTER_INPUT
# and MUTTER_INPUT_OUT for the Python side (mutterplay.py).
mutter_input_start() {
    export MUTTER_INPUT="$WORK/input" MUTTER_INPUT_OUT="$WORK/input.out"
    mkfifo "$MUTTER_INPUT"
    local client
    client="$(cd "$MUTTER_HERE" && pwd)/mutterinput.py"
    # The source may sit where the user of RUN_AS cannot go (root's home).
    if ! "${RUN_AS[@]}" test -r "$client"; then
        cp "$client" "$WORK/mutterinput.py" || fail "cannot copy the input client"
        chmod 644 "$WORK/mutterinput.py"
        client="$WORK/mutterinput.py"
    fi
    "${RUN_AS[@]}" "$MUTTER_PYTHON" "$client" "$MUTTER_CONNECTOR" <"$MUTTER_INPUT" >"$MUTTER_INPUT_OUT" \
        2>"$WORK/input.err" &
    INPUT_PID=$!
    exec {INPUT_FD}>"$MUTTER_INPUT"
    local tries=0
    until grep -q '^ready ' "$MUTTER_INPUT_OUT"; do
        kill -0 "$INPUT_PID" 2>/dev/null || fail "the input client did not start: $(cat "$WORK/input.err")"
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "the input client did not get ready"
        sleep 0.1
    done
    mutter_send key shift
    note "one remote-desktop session holds the seat's keyboard and pointer"
}

# mutter_send COMMAND...: one command to the input client (see
# mutterinput.py); waits until mutter has taken its events.
mutter_send() {
    local before tries=0 answer
    before=$(grep -c -E '^(done|error) ' "$MUTTER_INPUT_OUT" || true)
    echo "$*" >&"$INPUT_FD"
    until [ "$(grep -c -E '^(done|error) ' "$MUTTER_INPUT_OUT" || true)" -gt "$before" ]; do
        kill -0 "$INPUT_PID" 2>/dev/null || fail "the input client ended: $(cat "$WORK/input.err")"
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "the input client did not take '$*'"
        sleep 0.05
    done
    answer=$(grep -E '^(done|error) ' "$MUTTER_INPUT_OUT" | tail -n 1)
    [[ $answer == done* ]] || fail "the input client: $answer"
}

# mutter_shot [LABEL]: a screenshot of the monitor into $SHOT.
mutter_shot() {
    SHOT_SEQ=$(($(cat "$WORK/shots" 2>/dev/null || echo 0) + 1))
    echo "$SHOT_SEQ" >"$WORK/shots"
    SHOT="$WORK/$(printf '%03d' "$SHOT_SEQ")-${1:-shot}.png"
    mutter_send shot "$SHOT"
}

# mutter_launch BINARY [ARG...]: the game on mutter, in English unless
# APP_LANG names another language, with Qt's accessibility bridge on.
mutter_launch() {
    [ -x "$1" ] || fail "game binary '$1' is not executable"
    QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=${APP_LANG:-C.UTF-8} LANGUAGE='' LC_ALL='' \
        LC_MESSAGES='' "${RUN_AS[@]}" "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
}

# mutter_find_board: waits until the board is on the screen and sets the
# places of lib.sh (sx, sy) from its top-left corner.
mutter_find_board() {
    find_board mutter_shot start
    WIN_X=$BOARD_X
    WIN_Y=$BOARD_Y
    MENU_H=0
    note "the board at $BOARD_X,$BOARD_Y on the monitor"
}

# mutter_quit: File > Quit by its access keys (the menu is waited for in the
# tree); the game must end with status 0, which under the sanitizers also
# means that it ended with no finding.
mutter_quit() {
    "$MUTTER_PYTHON" "$MUTTER_HERE/mutterplay.py" quit || fail "File > Quit was not reached"
    local tries=0 status=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "the game still runs after File > Quit"
        sleep 0.1
    done
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status after File > Quit"
    note "the game quit with status 0"
}

# mutter_stop: ends what this file started, the game first, the buses last.
mutter_stop() {
    local pid
    if [ -n "$APP_PID" ]; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
        APP_PID=""
    fi
    if [ -n "$INPUT_FD" ]; then
        exec {INPUT_FD}>&-
        INPUT_FD=""
    fi
    for pid in "$INPUT_PID" "$MUTTER_PID" "$WIREPLUMBER_PID" "$PIPEWIRE_PID"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    INPUT_PID=""
    MUTTER_PID=""
    WIREPLUMBER_PID=""
    PIPEWIRE_PID=""
    a11y_bus_stop
}
