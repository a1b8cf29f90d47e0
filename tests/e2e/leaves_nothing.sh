#!/usr/bin/env bash
# The end-to-end tests end everything they started, however they end: each
# case runs one of them until a given line of its progress and then ends it
# there, by a failure planted in the run (PEGVAULT_E2E_PLANT, see note in
# lib.sh) or by SIGTERM, as a test runner that gives up on it does. Then no
# process that the run started may be left: the display, the compositor and
# its helpers, the window manager, the game, the buses, Orca and
# speech-dispatcher, PipeWire and mutter's input client, KWin's and its
# input client. They are found by a mark that this test puts in the run's
# environment, which every process of the run inherits. With the input
# client for KWin (built where KWin's fake-input protocol is found), the runs
# on KWin too.
# Usage: leaves_nothing.sh PATH_TO_PEGVAULT PATH_TO_PEGVAULT_MAXIMISE_PROBE [PATH_TO_KWININPUT]
set -euo pipefail

[ $# -eq 2 ] || [ $# -eq 3 ] || {
    echo "usage: $0 PATH_TO_PEGVAULT PATH_TO_PEGVAULT_MAXIMISE_PROBE [PATH_TO_KWININPUT]" >&2
    exit 2
}
HERE=$(dirname "$0")
GAME=$1
PROBE=$2
# How long a run may take to come to its line, in tenths of a second.
TRIES=${PEGVAULT_E2E_TRIES:-300}

# how;line where the run is ended (a regular expression);script and arguments
CASES=(
    "plant;^window ;window.sh $GAME"
    "plant;^window ;focus_steal.sh $GAME"
    "plant;^window ;screenreader.sh $GAME"
    "plant;^the board at;wayland_focus.sh $GAME"
    "term;^the board at;box_keys.sh wayland $GAME"
    "plant;^(maximised|full screen):;wayland.sh $PROBE"
    "plant;^window ;orcaplay.sh peep $GAME"
    "term;^window ;orcaplay.sh won $GAME"
    "plant;^one remote-desktop session;gnome.sh keys $GAME"
    "term;^the board at;gnome.sh boxes $GAME"
    "plant;^Xwayland on ;orcaplay.sh --mutter peep $GAME"
    "term;^the board at;orcaplay.sh --mutter won $GAME"
)
if [ $# -eq 3 ]; then
    CASES+=(
        "plant;^the game runs on KWin;kwin_play.sh keys $3 $GAME"
        "term;^the game runs on KWin;kwin_play.sh boxes $3 $GAME"
    )
fi

RUNS=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-leaves-nothing.XXXXXX")
# A run as root hands the screen reader to another user, who must reach the
# run's folder.
chmod 711 "$RUNS"
MARK=""
FAILED=0
# A run that is skipped where its desktop is too old ends with this.
SKIPPED=77

# marked: the processes whose environment holds the mark of the case.
marked() {
    local proc entry
    for proc in /proc/[0-9]*; do
        { while IFS= read -r -d '' entry; do
            if [ "$entry" = "$MARK" ]; then
                echo "${proc#/proc/}"
                break
            fi
        done <"$proc/environ"; } 2>/dev/null || true
    done
}

# The test itself leaves nothing either, whatever a case left.
finish() {
    local status=$? pid
    if [ -n "$MARK" ]; then
        for pid in $(marked); do
            kill -KILL "$pid" 2>/dev/null || true
        done
    fi
    rm -rf "$RUNS"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

case_fails() {
    echo "FAIL: $*" >&2
    FAILED=1
}

n=0
for entry in "${CASES[@]}"; do
    IFS=';' read -r how line command <<<"$entry"
    read -r -a words <<<"$command"
    n=$((n + 1))
    MARK="PEGVAULT_LEAVES_NOTHING=$$-$n"
    out="$RUNS/$n.out"
    err="$RUNS/$n.err"
    what="${words[0]} ended by ${how} after '$line'"
    status=0
    if [ "$how" = plant ]; then
        env "$MARK" "PEGVAULT_E2E_PLANT=$line" TMPDIR="$RUNS" bash "$HERE/${words[0]}" "${words[@]:1}" \
            >"$out" 2>"$err" || status=$?
        [ "$status" -eq "$SKIPPED" ] || grep -q 'FAIL: planted failure' "$err" \
            || case_fails "$what: the failure was not planted: $(cat "$err")"
    else
        env "$MARK" TMPDIR="$RUNS" bash "$HERE/${words[0]}" "${words[@]:1}" >"$out" 2>"$err" &
        run=$!
        tries=0
        until grep -q -E "^e2e: (${line#^})" "$out"; do
            kill -0 "$run" 2>/dev/null || break
            tries=$((tries + 1))
            [ "$tries" -lt "$TRIES" ] || break
            sleep 0.1
        done
        kill -TERM "$run" 2>/dev/null || true
        wait "$run" || status=$?
        [ "$status" -eq "$SKIPPED" ] || grep -q -E "^e2e: (${line#^})" "$out" \
            || case_fails "$what: the run never came to that line: $(cat "$err")"
    fi
    [ "$status" -ne 0 ] || case_fails "$what: the run ended with status 0"
    # What was killed goes in a moment; what is left after that was left.
    tries=0
    left=$(marked)
    while [ -n "$left" ] && [ "$tries" -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
        left=$(marked)
    done
    if [ -n "$left" ]; then
        case_fails "$what: left running: $(for pid in $left; do tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null; echo; done)"
        for pid in $left; do
            kill -KILL "$pid" 2>/dev/null || true
        done
    elif [ "$status" -eq "$SKIPPED" ]; then
        echo "leaves nothing: $what, skipped here: $(grep -h 'SKIP' "$out" "$err")"
    else
        echo "leaves nothing: $what (status $status)"
    fi
    MARK=""
done
[ "$FAILED" -eq 0 ] || exit 1
echo "every run ended everything it started"
