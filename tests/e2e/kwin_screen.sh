#!/usr/bin/env bash
# The game on KDE Plasma's compositor while its screen's scale changes under
# it, as Plasma's display settings change it: KWin's virtual screen of
# 1600 x 960 goes from scale 1 to 2 (800 x 480 logical pixels, too low for
# the window as designed), to 1.5, and back to 1, through KWin's own
# output-management protocol (kwinoutput.c). Each time the window is fitted
# anew, by its accessibility tree and by KWin's own frame of it, the peg
# placed before stays in its hole, and keys go on placing pegs.
# Usage: kwin_screen.sh PATH_TO_KWININPUT PATH_TO_KWINOUTPUT PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/kwin.sh"

[ $# -eq 3 ] || { echo "usage: $0 PATH_TO_KWININPUT PATH_TO_KWINOUTPUT PATH_TO_PEGVAULT" >&2; exit 2; }
[ -x "$KWIN" ] || { echo "skipped: $KWIN is not installed (package kwin-wayland)"; exit 77; }
command -v wayland-info >/dev/null 2>&1 || fail "needed tool 'wayland-info' not found (package wayland-utils)"
[ -x "$2" ] || fail "output client '$2' is not executable"
KWIN_SCREEN_W=1600
KWIN_SCREEN_H=960

kwin_setup kwin-screen "$1" "$3"
start_kwin
start_kwin_input "$1"
start_kwin_game "$3"

# logical_size: the screen's size in logical pixels, as KWin tells its
# clients (xdg_output).
logical_size() {
    local info
    info=$(wayland-info 2>/dev/null) || true
    awk '/logical_width:/ && !seen {gsub(",", ""); print $2 "x" $4; seen = 1}' <<<"$info"
}

# at_scale S: the screen at scale S; waits until KWin tells its clients the
# new logical size, then until the window fits it and the game goes on.
at_scale() {
    local before logical tries=0
    before=$(logical_size)
    # The client leaves the objects KWin made for it to its exit: a tool of
    # the test's, not looked at for leaks.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$2" "$1" >/dev/null \
        || fail "KWin did not take scale $1"
    while :; do
        logical=$(logical_size)
        [ -n "$logical" ] && [ "$logical" != "$before" ] && break
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "KWin took scale $1 but still tells its clients of a screen of $logical"
        sleep 0.1
    done
    note "the screen at scale $1: $logical logical pixels"
    PEGVAULT_SCREEN=$logical play fitted || fail "the window at scale $1 ($logical logical pixels)"
}

play place || fail "a peg before the screen changed"
at_scale 2 "$2"
at_scale 1.5 "$2"
at_scale 1 "$2"
kwin_quit
note "the window refitted at scales 2, 1.5 and 1 on KWin $KWIN_VERSION"
