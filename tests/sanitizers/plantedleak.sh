#!/bin/sh
# Usage: plantedleak.sh PROGRAM SUPPRESSIONS
# Runs PROGRAM, which leaks a game record from inside the game's namespace,
# with the leak checking of the sanitized test run (its LSAN_OPTIONS, else
# the SUPPRESSIONS file those name): the leak must be reported, by the frame
# that made it, and fail the run. A suppression that matched the game's own
# frames would hide it.
set -eu

program=$1 suppressions=$2
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$suppressions:print_suppressions=0}"

err=$(mktemp)
trap 'rm -f "$err"' EXIT

status=0
"$program" 2>"$err" || status=$?
if [ "$status" -eq 0 ]; then
    echo "FAIL: a leak of the game's own passed the leak check (LSAN_OPTIONS=$LSAN_OPTIONS)" >&2
    cat "$err" >&2
    exit 1
fi
if ! grep -q "LeakSanitizer: detected memory leaks" "$err" || ! grep -q "pegvault::startAGameAndForgetIt" "$err"; then
    echo "FAIL: status $status, but no report of the game's leak:" >&2
    cat "$err" >&2
    exit 1
fi
