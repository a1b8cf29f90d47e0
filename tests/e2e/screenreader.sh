#!/usr/bin/env bash
# A whole game won by keys alone and followed through the accessibility bus,
# as with a screen reader: a private D-Bus session and accessibility bus, the
# real program with Qt's accessibility bridge on, and screenreader.py, which
# reads the board from the tree and the spoken changes, types its guesses
# with xdotool and checks that every score was told.
# Usage: screenreader.sh PATH_TO_PEGVAULT
set -u
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
PYTHON=/usr/bin/python3
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found (packages dbus, at-spi2-core)"
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

e2e_setup screenreader
BUS_PID=""
LAUNCHER_PID=""
stop_buses() {
    [ -n "$LAUNCHER_PID" ] && kill "$LAUNCHER_PID" 2>/dev/null
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
    cleanup
}
trap stop_buses EXIT

start_xvfb

# The session bus, and the accessibility bus that it hands out.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=3 --print-pid=4 3>"$WORK/bus-address" 4>"$WORK/bus-pid" \
    2>"$WORK/bus.log" &
BUS_PID=$!
tries=0
while [ ! -s "$WORK/bus-address" ]; do
    tries=$((tries + 1))
    [ $tries -ge "$TRIES" ] && fail "the session bus did not start: $(cat "$WORK/bus.log")"
    sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus-address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/a11y.log" 2>&1 &
LAUNCHER_PID=$!
note "session bus at $DBUS_SESSION_BUS_ADDRESS"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
start_app "$1"

"$PYTHON" "$(dirname "$0")/screenreader.py" "$WIN" || fail "the game was not won through the screen reader"
quit_app
note "won by keys and screen reader"
