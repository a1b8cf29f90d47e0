# shellcheck shell=bash
# One way to start a private session bus with an accessibility bus on it, as a
# desktop has for its screen reader: for the screen-reader end-to-end test
# (tests/e2e/screenreader.sh) and the start-up benchmark with Qt's
# accessibility bridge on (bench/run.sh). Sourced (bash); nothing here runs
# on its own. Needs dbus-daemon and at-spi2-core.

A11Y_LAUNCHER=/usr/libexec/at-spi-bus-launcher

# a11y_bus_start DIR [TRIES [RUN_AS...]]: starts a session bus, its files in
# DIR, waits up to TRIES tenths of a second (default 300) for its address, and
# starts the accessibility bus launcher on it; both run under the command
# RUN_AS when given (setpriv, for another user). Sets A11Y_BUS_PID and
# A11Y_LAUNCHER_PID and exports DBUS_SESSION_BUS_ADDRESS; on failure says why
# on stderr and returns 1.
a11y_bus_start() {
    local dir=$1 tries=${2:-300} n=0
    shift $(($# < 2 ? $# : 2))
    if ! command -v dbus-daemon >/dev/null 2>&1 || [ ! -x "$A11Y_LAUNCHER" ]; then
        echo "dbus-daemon or $A11Y_LAUNCHER not found (packages dbus-daemon, at-spi2-core)" >&2
        return 1
    fi
    "$@" dbus-daemon --session --nofork --print-address=3 3>"$dir/bus-address" 2>"$dir/bus.log" &
    A11Y_BUS_PID=$!
    while [ ! -s "$dir/bus-address" ]; do
        n=$((n + 1))
        if [ "$n" -ge "$tries" ] || ! kill -0 "$A11Y_BUS_PID" 2>/dev/null; then
            echo "the session bus did not start: $(cat "$dir/bus.log")" >&2
            return 1
        fi
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    "$@" "$A11Y_LAUNCHER" --launch-immediately >"$dir/a11y.log" 2>&1 &
    A11Y_LAUNCHER_PID=$!
}

# a11y_bus_stop: ends what a11y_bus_start started, if it still runs.
a11y_bus_stop() {
    local pid
    for pid in ${A11Y_LAUNCHER_PID:-} ${A11Y_BUS_PID:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    A11Y_LAUNCHER_PID=""
    A11Y_BUS_PID=""
}
