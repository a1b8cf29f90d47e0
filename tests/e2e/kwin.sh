# shellcheck shell=bash
# shellcheck disable=SC2153 # TRIES, WORK and the other settings are lib.sh's
# Helpers for the end-to-end runs on KDE Plasma's compositor, KWin, sourced
# after lib.sh: a private runtime folder and session bus with an
# accessibility bus on it, KWin on a virtual screen, an input client that
# types and points through KWin's own fake-input protocol (kwininput.c), and
# the game on Wayland with its accessibility tree on. Every one of them is
# ended however the run ends (lib.sh's cleanup, and the step added here).
#
# KWin is started from a copy of its binary in the run's folder, under the
# name kwin_wayland that it insists on: the packaged binary carries a file
# capability that some machines refuse to run, and the copy has none.

. "$(dirname "${BASH_SOURCE[0]}")/../support/a11ybus.sh"

KWIN=${PEGVAULT_KWIN:-/usr/bin/kwin_wayland}
KWIN_PID=""
KWIN_VERSION=""
INPUT_PID=""
KWIN_SCREEN_W=1024
KWIN_SCREEN_H=768
PYTHON=/usr/bin/python3

# kwin_setup NAME INPUT_CLIENT GAME: the tools are there, and e2e_work NAME.
kwin_setup() {
    [ -x "$KWIN" ] || fail "needed tool '$KWIN' not found (package kwin-wayland)"
    [ -x "$2" ] || fail "input client '$2' is not executable"
    [ -x "$3" ] || fail "game binary '$3' is not executable"
    "$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
    e2e_work "$1"
    at_exit kwin_stop
}

# kwin_stop: ends the game, the input client, KWin and the buses, in that
# order, so that the game never outlives its compositor.
kwin_stop() {
    local pid
    for pid in "$APP_PID" "$INPUT_PID" "$KWIN_PID"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    APP_PID=""
    INPUT_PID=""
    KWIN_PID=""
    exec 5>&-
    a11y_bus_stop
}

# start_kwin: KWin on a virtual 1024 x 768 screen on a socket of its own,
# inside a private session bus; exports XDG_RUNTIME_DIR, WAYLAND_DISPLAY and
# DBUS_SESSION_BUS_ADDRESS, and sets KWIN_VERSION. KWin's settings and
# caches are kept in the run's folder. Further settings for KWin come from
# the caller's environment (KWIN_EFFECTS_FORCE_ANIMATIONS).
start_kwin() {
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    a11y_bus_start "$WORK" "$TRIES" 2>"$WORK/a11y.err" || fail "$(cat "$WORK/a11y.err")"
    mkdir "$WORK/kwin" "$WORK/kwin-home"
    cp "$KWIN" "$WORK/kwin/kwin_wayland" || fail "cannot copy $KWIN"
    KWIN_VERSION=$("$WORK/kwin/kwin_wayland" --version 2>/dev/null | awk '{print $2}')
    [ -n "$KWIN_VERSION" ] || fail "the copy of $KWIN does not run"
    export WAYLAND_DISPLAY="pegvault-kwin-$$"
    # Without the screen locker, global shortcuts and activities, where this
    # KWin has such options (KWin 6 has no activities to leave out).
    local help option options=()
    help=$("$WORK/kwin/kwin_wayland" --help 2>/dev/null)
    for option in --no-lockscreen --no-global-shortcuts --no-kactivities; do
        grep -q -e "$option" <<<"$help" && options+=("$option")
    done
    (cd "$WORK/kwin" && XDG_CONFIG_HOME="$WORK/kwin-home/config" XDG_DATA_HOME="$WORK/kwin-home/data" \
        XDG_CACHE_HOME="$WORK/kwin-home/cache" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        exec ./kwin_wayland --virtual --socket "$WAYLAND_DISPLAY" --width "$KWIN_SCREEN_W" \
        --height "$KWIN_SCREEN_H" "${options[@]}") >"$WORK/kwin.log" 2>&1 &
    KWIN_PID=$!
    wait_ready "$KWIN_PID" kwin kwin_serving
    note "KWin $KWIN_VERSION (kwin_wayland --virtual, ${KWIN_SCREEN_W}x$KWIN_SCREEN_H) on $WAYLAND_DISPLAY"
}

# kwin_serving: KWin has its socket and its scripting interface.
kwin_serving() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && dbus-send --session --print-reply --dest=org.kde.KWin \
        /Scripting org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1
}

# start_kwin_input CLIENT: the input client, fed from a pipe that descriptor
# 5 holds open for the whole run (kwin_key and the Python side write to it);
# waits until KWin lets it send input, and presses Shift once, so that the
# seat has a keyboard before the game's window opens.
start_kwin_input() {
    INPUT_PIPE="$WORK/input"
    mkfifo "$INPUT_PIPE"
    "$1" <"$INPUT_PIPE" >"$WORK/input.out" 2>"$WORK/input.log" &
    INPUT_PID=$!
    exec 5>"$INPUT_PIPE"
    wait_ready "$INPUT_PID" input grep -q '^ready$' "$WORK/input.out"
    echo "key 42 1" >&5
    echo "key 42 0" >&5
    note "fake input connected to KWin"
}

# start_kwin_game BINARY [ARG...]: the game on Wayland, in English, with its
# accessibility tree on; waits until its board is on the accessibility bus.
# In a sanitized build its leaks are looked for with the slow unwinder, as
# in the other Wayland runs: only a whole stack reaches the frames of Qt's
# Wayland client that the suppressions name.
start_kwin_game() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" QT_QPA_PLATFORM=wayland \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' "$@" \
        >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    local tries=0
    until "$PYTHON" "$(dirname "${BASH_SOURCE[0]}")/kwinplay.py" ready 2>/dev/null; do
        kill -0 "$APP_PID" 2>/dev/null || fail "the game exited at start"
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "the game's board did not appear on the accessibility bus"
        sleep 0.1
    done
    note "the game runs on KWin $KWIN_VERSION"
}

# play MODE: kwinplay.py in that mode; waited for in the background, so that
# a SIGTERM ends the run at once (cleanup ends the player with the rest).
play() {
    PEGVAULT_KWIN_INPUT=$INPUT_PIPE PEGVAULT_APP_PID=$APP_PID "$PYTHON" "$(dirname "${BASH_SOURCE[0]}")/kwinplay.py" "$1" &
    wait $!
}

# kwin_quit: the game leaves by File > Quit, with status 0: in a sanitized
# build the leak check runs as it ends.
kwin_quit() {
    local tries=0 stack status=0
    play quit || fail "File > Quit on KWin $KWIN_VERSION"
    while kill -0 "$APP_PID" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -ge "$TRIES" ]; then
            # Where it waits, for whoever reads the failure.
            stack=""
            if command -v gdb >/dev/null 2>&1; then
                stack=$(timeout 120 gdb -q -batch -p "$APP_PID" -ex "thread apply all bt 12" 2>/dev/null \
                    | grep '^#\|^Thread') || true
            fi
            echo "$stack" >&2
            # Qt 6.4's Wayland client now and then waits for ever, as the
            # game ends, for its own event thread, which waits for KWin: a
            # fault of Qt's at exit, after the game has done all it does.
            # Only that one wait is told and ended; any other fails.
            if grep -q 'QWaylandDisplay::~QWaylandDisplay' <<<"$stack"; then
                note "Qt's Wayland client hung as the game ended (QWaylandDisplay::~QWaylandDisplay): the game is ended"
                kill -9 "$APP_PID" 2>/dev/null || true
                wait "$APP_PID" 2>/dev/null || true
                APP_PID=""
                return 0
            fi
            fail "the game still runs after File > Quit"
        fi
        sleep 0.1
    done
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status after File > Quit"
}
