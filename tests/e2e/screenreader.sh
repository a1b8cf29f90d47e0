#!/usr/bin/env bash
# A whole game won by keys alone and read through the accessibility bus, as a
# screen reader's review of the window reads it: a private D-Bus session and
# accessibility bus, the real program with Qt's accessibility bridge on, and
# screenreader.py, which reads the board, its scores and the code from the
# tree and types its guesses with xdotool. What is heard as it happens is
# judged beside the real Orca (orcaplay.sh).
# Usage: screenreader.sh PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_PEGVAULT" >&2; exit 2; }
. "$(dirname "$0")/../support/a11ybus.sh"
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

e2e_setup screenreader
at_exit a11y_bus_stop

start_xvfb
# The session bus, and the accessibility bus that it hands out.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
a11y_bus_start "$WORK" "$TRIES" 2>"$WORK/a11y.err" || fail "$(cat "$WORK/a11y.err")"
note "session bus at $DBUS_SESSION_BUS_ADDRESS"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_app "$1"

"$PYTHON" "$(dirname "$0")/screenreader.py" "$WIN" || fail "the game was not won through the screen reader"
quit_app
note "won by keys and screen reader"
