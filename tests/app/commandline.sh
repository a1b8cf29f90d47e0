#!/bin/sh
# Usage: commandline.sh PATH_TO_PEGVAULT VERSION
# Runs the program with no display, no Wayland socket and no chosen Qt
# platform: --help and --version answer and exit 0, an unknown option is
# refused by name with status 1; in German, under whichever variable names
# the language, the help and the refusal are German. Any attempt to open a
# window on a display fails here: the program says in one line that it needs
# a graphical display and exits with status 1, whichever platform is chosen;
# a platform that is not there is named as unknown instead. On the offscreen
# platform, which needs no display, the game starts and Qt's own messages are
# passed on.
set -eu

program=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE LANGUAGE LC_ALL LC_MESSAGES
# Nor a desktop's theme, style or scale: GTK's theme, say, ends a program
# that has no display before the offscreen platform can start it.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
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

# The whole help, line for line.
help="Usage: pegvault [options]
A code-breaking game: find the hidden code of four coloured pegs in six rows.
Qt's standard options, such as -style and -platform, are accepted too.

Options:
  -h, --help       Displays help on commandline options.
  -v, --version    Displays version information.
  --numbered-pegs  Shows on every coloured peg the number of the key that
                   places it: 1 Red, 2 Green, 3 Blue, 4 Yellow, 5 Orange, 6
                   Brown, 7 Purple."
for option in --help -h; do
    check 0 "Usage: pegvault [options]" "" "$option"
    [ "$(cat "$out")" = "$help" ] || fail "pegvault $option: the help is not whole and alone: $(cat "$out")"
done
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

# unknown_platform NAME COMMAND...: named as unknown, with the platforms
# there are, in one line.
unknown_platform() {
    name=$1
    shift
    status=0
    "$@" >"$out" 2>"$err" || status=$?
    [ "$status" -eq 1 ] || fail "$*: status $status, expected 1"
    [ ! -s "$out" ] || fail "$*: printed on stdout: $(cat "$out")"
    if [ "$(wc -l <"$err")" -ne 1 ] \
        || ! grep -q "^pegvault: knows no window system platform called '$name' (there are: .*offscreen.*)\$" "$err"; then
        fail "$*: printed on stderr: $(cat "$err")"
    fi
}

unknown_platform nosuch "$program" -platform nosuch
unknown_platform nosuchplatform "$program" -platform nosuchplatform -style fusion
unknown_platform nosuch env QT_QPA_PLATFORM=nosuch "$program"

# On offscreen the game starts, and Qt's own warning about the style reaches
# standard error; the game is ended once it is there.
"$program" -platform offscreen -style nosuchstyle >"$out" 2>"$err" &
game=$!
said=""
for _ in $(seq 600); do
    if grep -qF "QApplication: invalid style override 'nosuchstyle'" "$err"; then
        said=yes
        break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
running=yes
kill -0 "$game" 2>/dev/null || running=""
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
[ -n "$running" ] || fail "pegvault -platform offscreen -style nosuchstyle: did not start: $(cat "$err")"
[ -n "$said" ] || fail "pegvault -platform offscreen -style nosuchstyle: Qt's warning was not passed on: $(cat "$err")"

[ "$failures" -eq 0 ]
