# shellcheck shell=bash
# shellcheck disable=SC2153 # TRIES, WORK, CONVERT and the others come from lib.sh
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
# Further virtual monitors, WIDTHxHEIGHT each, after the first (Meta-0);
# mutter names them Meta-1 and on.
MUTTER_MORE_MONITORS=()
MUTTER_PID=""
PIPEWIRE_PID=""
WIREPLUMBER_PID=""
INPUT_PID=""
INPUT_FD=""
PLAY_PID=""
MUTTER_VERSION=""

# mutter_setup NAME: a check that the tools exist, the work folder and the
# traps, and the step that ends what the run starts here.
mutter_setup() {
    local tool
    for tool in mutter pipewire wireplumber wayland-info "$CONVERT"; do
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
    local monitor monitors=(--virtual-monitor "$MUTTER_MONITOR")
    for monitor in "${MUTTER_MORE_MONITORS[@]}"; do
        monitors+=(--virtual-monitor "$monitor")
    done
    "${RUN_AS[@]}" mutter --headless --wayland --no-x11 "${monitors[@]}" --wayland-display "$WAYLAND_DISPLAY" \
        >"$WORK/mutter.log" 2>&1 &
    MUTTER_PID=$!
    wait_ready "$MUTTER_PID" mutter test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    MUTTER_VERSION=$(mutter --version | sed -n 1p)
    note "running on $MUTTER_VERSION, headless, $MUTTER_MONITOR${MUTTER_MORE_MONITORS[*]:+ and ${MUTTER_MORE_MONITORS[*]}}, Wayland socket $WAYLAND_DISPLAY"
}

# The virtual monitor's connector, as mutter names it.
MUTTER_CONNECTOR=Meta-0

# The folder the Python helpers run from (mutter_scripts).
MUTTER_RUN_HERE=""

# mutter_scripts: sets MUTTER_RUN_HERE to this folder, or where the user of
# RUN_AS cannot read it (root's home), to a copy of its Python helpers in
# the run's folder.
mutter_scripts() {
    MUTTER_RUN_HERE=$(cd "$MUTTER_HERE" && pwd)
    "${RUN_AS[@]}" test -r "$MUTTER_RUN_HERE/mutterplay.py" && return 0
    mkdir -m 755 "$WORK/python" || fail "cannot make a folder for the Python helpers"
    cp "$MUTTER_RUN_HERE"/{mutterinput,mutterplay,mutterclient,solver}.py "$WORK/python/" \
        || fail "cannot copy the Python helpers"
    chmod 644 "$WORK/python"/*.py
    MUTTER_RUN_HERE=$WORK/python
}

# mutter_input_start: the input client, its commands on a pipe, its answers
# in $WORK/input.out; waits until its sessions run, presses Shift and moves
# the pointer to the monitor's far corner: mutter gives the seat its virtual
# keyboard and pointer as they are first used, and a desktop's seat has both
# before any window maps (Qt's Wayland client makes the proxies of a pointer
# that comes later anew, and keeps them to the end). Exports MUTTER_INPUT
# and MUTTER_INPUT_OUT for the Python side (mutterplay.py).
mutter_input_start() {
    export MUTTER_INPUT="$WORK/input" MUTTER_INPUT_OUT="$WORK/input.out"
    # The pipe is the user's of RUN_AS, who also sends on it (mutterplay.py).
    "${RUN_AS[@]}" mkfifo -m 600 "$MUTTER_INPUT" || fail "cannot make the input client's pipe"
    mutter_scripts
    "${RUN_AS[@]}" "$MUTTER_PYTHON" "$MUTTER_RUN_HERE/mutterinput.py" "$MUTTER_CONNECTOR" <"$MUTTER_INPUT" \
        >"$MUTTER_INPUT_OUT" 2>"$WORK/input.err" &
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
    mutter_send move "${MUTTER_MONITOR%x*}" "${MUTTER_MONITOR#*x}"
    # mutter tells its Wayland clients of the new devices a moment later.
    wait_ready "$MUTTER_PID" mutter seat_has_both
    note "one remote-desktop session holds the seat's keyboard and pointer"
}

# seat_has_both: a Wayland client of mutter's is told of a seat with a
# keyboard and a pointer.
seat_has_both() {
    local seat
    seat=$(wayland-info 2>/dev/null | grep -A 3 "'wl_seat'" | grep 'capabilities:') || return 1
    [[ $seat == *pointer* && $seat == *keyboard* ]]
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
# APP_LANG names another language, with Qt's accessibility bridge on. As in
# the other Wayland tests, a sanitized game looks for leaks with the slow
# unwinder, whose stacks reach the frames of Qt's Wayland client that the
# suppressions name (libwayland's own frames have no names).
mutter_launch() {
    [ -x "$1" ] || fail "game binary '$1' is not executable"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" QT_QPA_PLATFORM=wayland \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=${APP_LANG:-C.UTF-8} LANGUAGE='' LC_ALL='' LC_MESSAGES='' \
        "${RUN_AS[@]}" "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
}

# mutter_find_board: waits until the window is active and the board is on
# the screen and stays put; sets BOARD_X and BOARD_Y, its top-left corner,
# from which the mouse finds its places. mutter may show a slow game's first
# frame at the monitor's corner and move it once it has placed it, and then
# activates it.
mutter_find_board() {
    local tries=0 last=""
    mutter_play active || fail "the game's window did not become active"
    find_board mutter_shot start
    until [ "$last" = "$BOARD_X,$BOARD_Y" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt $((TRIES / 10)) ] || fail "the board does not stay in one place (last at $BOARD_X,$BOARD_Y)"
        last="$BOARD_X,$BOARD_Y"
        sleep 0.5
        find_board mutter_shot start
    done
    note "the board at $BOARD_X,$BOARD_Y on the monitor"
}

# mutter_play PART: runs that part of mutterplay.py, with the game's process
# and the board's place; its status is the part's. It runs beside the shell, so that a signal ends the run at once
# rather than when the part is done.
mutter_play() {
    local status=0
    APP_PID=$APP_PID BOARD_X=${BOARD_X:-0} BOARD_Y=${BOARD_Y:-0} "${RUN_AS[@]}" "$MUTTER_PYTHON" \
        "$MUTTER_RUN_HERE/mutterplay.py" "$1" &
    PLAY_PID=$!
    wait "$PLAY_PID" || status=$?
    PLAY_PID=""
    return "$status"
}

# mutter_quit: File > Quit by its access keys (the menu is waited for in the
# tree); the game must end with status 0, which under the sanitizers also
# means that it ended with no finding.
mutter_quit() {
    mutter_play quit || fail "File > Quit was not reached"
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

# end_process PID: SIGTERM, and SIGKILL if it still runs a few seconds
# later: mutter 43 may spin as it shuts down after its clients went.
end_process() {
    local tries=0
    kill "$1" 2>/dev/null || return 0
    while kill -0 "$1" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; do
        tries=$((tries + 1))
        if [ "$tries" -ge 50 ]; then
            kill -KILL "$1" 2>/dev/null
            break
        fi
        sleep 0.1
    done
    wait "$1" 2>/dev/null
}

# mutter_stop: ends what this file started, the game first, the buses last.
mutter_stop() {
    local pid
    if [ -n "$APP_PID" ]; then
        end_process "$APP_PID"
        APP_PID=""
    fi
    if [ -n "$INPUT_FD" ]; then
        exec {INPUT_FD}>&-
        INPUT_FD=""
    fi
    for pid in "$PLAY_PID" "$INPUT_PID" "$MUTTER_PID" "$WIREPLUMBER_PID" "$PIPEWIRE_PID"; do
        [ -n "$pid" ] && end_process "$pid"
    done
    PLAY_PID=""
    INPUT_PID=""
    MUTTER_PID=""
    WIREPLUMBER_PID=""
    PIPEWIRE_PID=""
    a11y_bus_stop
}
