#!/usr/bin/env bash
# Runs every benchmark in BUILD_DIR/bench and prints a summary table of the
# figures against their targets.
#
#     bench/run.sh BUILD_DIR [startup] [drag] [keys] [rules] [longplay]
#
# With no names, all five run. Environment: BENCH_RUNS (start-up runs per
# variant, default 30), BENCH_GAMES (long-play games, default 10000).
# The start-up figures are taken under one private Xvfb (xcb), there again
# with Qt's accessibility bridge on a private accessibility bus, and on the
# offscreen platform; everything else runs offscreen.
set -euo pipefail

if [ $# -lt 1 ] || [ ! -d "$1/bench" ]; then
    echo "usage: $0 BUILD_DIR [startup] [drag] [keys] [rules] [longplay]" >&2
    echo "  (BUILD_DIR/bench must hold the built benchmarks: cmake --build BUILD_DIR --target pegvault_bench)" >&2
    exit 2
fi
BIN=$(cd "$1/bench" && pwd)
shift
PARTS=${*:-startup drag keys rules longplay}
RUNS=${BENCH_RUNS:-30}
GAMES=${BENCH_GAMES:-10000}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-bench.XXXXXX")
XVFB_PID=""
BUS_PID=""
LAUNCHER_PID=""
cleanup() {
    for pid in $LAUNCHER_PID $BUS_PID; do
        kill "$pid" 2>/dev/null || true
    done
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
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
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local tries=0 number=""
    while [ $tries -lt 100 ]; do
        number=$(tr -dc '0-9' <"$WORK/display" 2>/dev/null || true)
        if [ -n "$number" ] && [ "$(tail -c 1 "$WORK/display" | od -An -c | tr -d ' ')" = '\n' ]; then
            export DISPLAY=":$number"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
        tries=$((tries + 1))
    done
    echo "run.sh: Xvfb did not start: $(cat "$WORK/xvfb.log")" >&2
    return 1
}

# start_a11y_bus: a private session bus with an accessibility bus on it, for
# Qt's bridge to register with; exports DBUS_SESSION_BUS_ADDRESS.
start_a11y_bus() {
    command -v dbus-daemon >/dev/null 2>&1 && [ -x /usr/libexec/at-spi-bus-launcher ] || return 1
    dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus-address" 2>"$WORK/bus.log" &
    BUS_PID=$!
    local tries=0
    while [ ! -s "$WORK/bus-address" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    [ -s "$WORK/bus-address" ] || return 1
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus-address")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/a11y.log" 2>&1 &
    LAUNCHER_PID=$!
}

for part in $PARTS; do
    case "$part" in
    startup)
        need bench_launch_game
        need bench_launch_bare
        if start_xvfb; then
            echo "== start-up under Xvfb ($DISPLAY), xcb"
            run bench_startup --runs "$RUNS" xcb "$BIN/bench_launch_game" "$BIN/bench_launch_bare"
            if start_a11y_bus; then
                echo "== start-up under Xvfb ($DISPLAY), xcb, accessibility bridge on"
                QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
                    run bench_startup --runs "$RUNS" xcb "$BIN/bench_launch_game" "$BIN/bench_launch_bare"
            else
                echo "run.sh: no D-Bus or at-spi2-core; the figures with the accessibility bridge are left out" >&2
            fi
        else
            echo "run.sh: no Xvfb; the xcb start-up figures are left out" >&2
        fi
        echo "== start-up on offscreen"
        run bench_startup --runs "$RUNS" offscreen "$BIN/bench_launch_game" "$BIN/bench_launch_bare"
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
