#!/usr/bin/env bash
# Runs every benchmark in BUILD_DIR/bench and prints a summary table of the
# figures against their targets.
#
#     bench/run.sh BUILD_DIR [startup] [drag] [keys] [rules] [longplay]
#
# With no names, all five run. Environment: BENCH_RUNS (start-up runs per
# variant, default 30), BENCH_GAMES (long-play games, default 10000).
# The start-up figures are taken under one private Xvfb (xcb), there again
# with Qt's accessibility bridge on a private accessibility bus, there again
# on a German desktop, and on the offscreen platform; everything else runs
# offscreen.
set -euo pipefail

if [ $# -lt 1 ] || [ ! -d "$1/bench" ]; then
    echo "usage: $0 BUILD_DIR [startup] [drag] [keys] [rules] [longplay]" >&2
    echo "  (BUILD_DIR/bench must hold the built benchmarks: cmake --build BUILD_DIR --target pegvault_bench)" >&2
    exit 2
fi
BIN=$(cd "$1/bench" && pwd)
. "$(dirname "$0")/../tests/support/xvfb.sh"
. "$(dirname "$0")/../tests/support/a11ybus.sh"
shift
PARTS=${*:-startup drag keys rules longplay}
RUNS=${BENCH_RUNS:-30}
GAMES=${BENCH_GAMES:-10000}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-bench.XXXXXX")
XVFB_PID=""
cleanup() {
    a11y_bus_stop
    xvfb_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A private runtime folder, so Qt does not warn about a missing one.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SUMMARY="$WORK/summary"
: >"$SUMMARY"

need() {
    [ -x "$BIN/$1" ] || { echo "run.sh: $BIN/$1 is missing; build the pegvault_bench target" >&2; exit 1; }
}

# run PROGRAM ARGS...: shows its output and keeps its summary lines.
run() {
    need "$1"
    local program=$1
    shift
    "$BIN/$program" "$@" | tee "$WORK/out"
    grep '^SUMMARY' "$WORK/out" >>"$SUMMARY" || true
}

start_xvfb() {
    command -v Xvfb >/dev/null 2>&1 || return 1
    xvfb_start "$WORK" 100
}

for part in $PARTS; do
    case "$part" in
    startup)
        # An English desktop, but for the German run.
        export LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES=''
        need bench_launch_game
        need bench_launch_bare
        # The instructions to the first frame too, where valgrind is installed.
        counting=()
        if command -v valgrind >/dev/null 2>&1; then
            counting=(--valgrind "$(command -v valgrind)")
        else
            echo "run.sh: no valgrind; the start-up instruction counts are left out" >&2
        fi
        if start_xvfb; then
            echo "== start-up under Xvfb ($DISPLAY), xcb"
            run bench_startup --runs "$RUNS" "${counting[@]}" xcb "$BIN/bench_launch_game" "$BIN/bench_launch_bare"
            if a11y_bus_start "$WORK" 100; then
                echo "== start-up under Xvfb ($DISPLAY), xcb, accessibility bridge on"
                QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
                    run bench_startup --runs "$RUNS" "${counting[@]}" xcb "$BIN/bench_launch_game" "$BIN/bench_launch_bare"
            else
                echo "run.sh: no accessibility bus; the figures with the accessibility bridge are left out" >&2
            fi
            echo "== start-up under Xvfb ($DISPLAY), xcb, German desktop"
            LANG=de_DE.UTF-8 LANGUAGE=de LC_ALL='' LC_MESSAGES='' \
                run bench_startup --runs "$RUNS" "${counting[@]}" xcb "$BIN/bench_launch_game" "$BIN/bench_launch_bare"
        else
            echo "run.sh: no Xvfb; the xcb start-up figures are left out" >&2
        fi
        echo "== start-up on offscreen"
        run bench_startup --runs "$RUNS" "${counting[@]}" offscreen "$BIN/bench_launch_game" "$BIN/bench_launch_bare"
        ;;
    drag)
        echo "== drag move"
        QT_QPA_PLATFORM=offscreen run bench_drag
        ;;
    keys)
        echo "== key press"
        QT_QPA_PLATFORM=offscreen run bench_keys
        ;;
    rules)
        echo "== Initialize and ScoreGuess"
        QT_QPA_PLATFORM=offscreen run bench_rules
        ;;
    longplay)
        echo "== memory over long play"
        QT_QPA_PLATFORM=offscreen run bench_longplay "$GAMES"
        ;;
    *)
        echo "run.sh: unknown part '$part' (startup, drag, keys, rules, longplay)" >&2
        exit 2
        ;;
    esac
    echo
done

echo "== Summary"
{
    printf 'figure\tvalue\ttarget\tverdict\n'
    cut -f 2- "$SUMMARY"
} | awk -F'\t' '{ printf "%-58s  %-36s  %-12s  %s\n", $1, $2, $3, $4 }'
if grep -q 'MISSED$' "$SUMMARY"; then
    echo "(some targets missed)"
fi
