#!/bin/sh
# Usage: commandline.sh PATH_TO_PEGVAULT VERSION
# Runs the program with no display, no Wayland socket and no chosen Qt
# platform: --help and --version answer and exit 0, an unknown option is
# refused by name with status 1; in German, under whichever variable names
# the language, the help and the refusal are German. Any attempt to open a window fails here: the
# program says in one line that it needs a graphical display and exits with
# status 1, whichever platform is chosen.
set -eu

program=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

out=$(mktemp) err=$(mktemp)
# A session's own folder, as every desktop has one.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$out" "$err" "$XDG_RUNTIME_DIR"' EXIT

# check STATUS STDOUT_LINE STDERR_LINE ARG...: exit status, a line expected in
# standard output and one in standard error ('' for: nothing at all; - for:
# anything).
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
    if [ "$want" = - ]; then
        return 0
    elif [ -z "$want" ]; then
        [ ! -s "$file" ] || fail "pegvault $*: printed on std$stream: $(cat "$file")"
    else
        grep -qxF -- "$want" "$file" || fail "pegvault $*: no line '$want' on std$stream: $(cat "$file")"
    fi
}

check 0 "Usage: pegvault [options]" "" --help
check 0 "  -v, --version    Displays version information." "" -h
check 0 "  --numbered-pegs  Shows on every coloured peg the number of the key that" "" --help
check 0 "Pegvault $version" "" --version
check 0 "Pegvault $version" "" -style fusion -v
check 1 "" "pegvault: Unknown option 'frobnicate'." --frobnicate
check 1 "" "pegvault: Unknown option 'colours'." -colours 7
check 1 "" "Try 'pegvault --help' for more information." --frobnicate

# german VARIABLE=VALUE: the program's answers in German when VARIABLE alone
# names the language; Qt's own texts ("Optionen:") are German too. Where the
# system has no German locale, Qt 6.5 and later warn of the C locale it
# falls back to, on standard error.
german() {
    (
        export "${1:?}"
        check 0 "Aufruf: pegvault [Optionen]" - --help
        check 0 "Optionen:" - --help
        check 0 "  -h, --help       Zeigt Hilfe zu den Kommandozeilenoptionen an." - -h
        check 0 "  --numbered-pegs  Zeigt auf jedem farbigen Stift die Nummer der Taste, die ihn" - --help
        check 0 "Pegvault $version" - --version
        check 1 "" '„pegvault --help“ liefert weitere Informationen.' --frobnicate
        [ "$failures" -eq 0 ] || exit 1
    ) || fail "the answers above under $1"
}
german LANGUAGE=de
german LANG=de_DE.UTF-8
german LC_MESSAGES=de_DE.UTF-8
german LC_ALL=de_DE.UTF-8

# no_display [PLATFORM] [ARG...]: with QT_QPA_PLATFORM=PLATFORM ('' for
# none), the program prints the one line on standard error, nothing else.
no_display() {
    platform=$1
    shift
    status=0
    if [ -n "$platform" ]; then
        QT_QPA_PLATFORM=$platform "$program" "$@" >"$out" 2>"$err" || status=$?
    else
        "$program" "$@" >"$out" 2>"$err" || status=$?
    fi
    what="QT_QPA_PLATFORM='$platform' pegvault $*"
    [ "$status" -eq 1 ] || fail "$what: status $status, expected 1"
    [ ! -s "$out" ] || fail "$what: printed on stdout: $(cat "$out")"
    if [ "$(wc -l <"$err")" -ne 1 ] \
        || [ "$(cat "$err")" != "pegvault: needs a graphical display (X11 or Wayland) and could not open one" ]; then
        fail "$what: printed on stderr: $(cat "$err")"
    fi
}

no_display ""
no_display xcb
no_display wayland
no_display "" -platform xcb -style fusion
no_display nosuchplatform

[ "$failures" -eq 0 ]
