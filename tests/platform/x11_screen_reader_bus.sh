#!/usr/bin/env bash
# Runs a test program on X11 (its own Xvfb, no window manager) with Qt's
# accessibility bridge on a private accessibility bus, as under a screen
# reader: for what the platform does only where a screen reader listens.
# Ends the server and the buses however the program ends.
# Usage: x11_screen_reader_bus.sh PROGRAM [ARG...]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/../support/xvfb.sh"
. "$here/../support/a11ybus.sh"

[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARG...]" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-a11y.XXXXXX")
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    a11y_bus_stop
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT
xvfb_start "$work"
a11y_bus_start "$work"
status=0
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
exit "$status"
