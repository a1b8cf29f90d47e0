#!/bin/sh
# Usage: commandline.sh PATH_TO_PEGVAULT VERSION
# Runs the program with no display, no Wayland socket and no chosen Qt
# platform: --help and --version answer and exit 0, an unknown option is
# refused by name with status 1. Any attempt to open a window would fail
# here with Qt's own error and another status.
set -eu

program=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# check STATUS STDOUT_LINE STDERR_LINE ARG...: exit status, a line expected in
# standard output and one in standard error ('' for: nothing at all).
check() {
    want_status=$1 want_out=$2 want_err=$3
    shift 3
    status=0
    "$program" "$@" >"$out" 2>"$err" || status=$?
    [ "$status" -eq "$want_status" ] || fail "pegvault $*: status $status, expected $want_status ($(cat "$err"))"
    expect_line out "$want_out" "$out" "$@"
    expect_line err "$want_err" "$err" "$@"
}

# expect_line STREAM LINE FILE ARG...: FILE, what pegvault ARG... printed on
# STREAM, holds LINE, or nothing at all when LINE is ''.
expect_line() {
    stream=$1 want=$2 file=$3
    shift 3
    if [ -z "$want" ]; then
        [ ! -s "$file" ] || fail "pegvault $*: printed on std$stream: $(cat "$file")"
    else
        grep -qxF -- "$want" "$file" || fail "pegvault $*: no line '$want' on std$stream: $(cat "$file")"
    fi
}

check 0 "Usage: pegvault [options]" "" --help
check 0 "  -v, --version  Displays version information." "" -h
check 0 "Pegvault $version" "" --version
check 0 "Pegvault $version" "" -style fusion -v
check 1 "" "pegvault: Unknown option 'frobnicate'." --frobnicate
check 1 "" "pegvault: Unknown option 'colours'." -colours 7

[ "$failures" -eq 0 ]
