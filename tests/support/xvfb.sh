# shellcheck shell=bash
# One way to start a private X server, for the end-to-end tests
# (tests/e2e/lib.sh) and the start-up benchmark (bench/run.sh).
# Sourced (bash); nothing here runs on its own.

# xvfb_start DIR [TRIES]: starts Xvfb on a free display, its files in DIR, and
# waits up to TRIES tenths of a second (default 300) for it to be ready. Sets
# XVFB_PID and exports DISPLAY; on failure says why on stderr and returns 1.
# The screen is XVFB_SCREEN pixels (default 1024x768).
# -noreset: by default the server resets whenever its last client leaves, and
# refuses connections while it does, so a helper that looks at the display
# and leaves (the accessibility bus launcher, xdotool) could make the game's
# own start fail.
xvfb_start() {
    local dir=$1 tries=${2:-300} n=0 number=""
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    while [ "$n" -lt "$tries" ]; do
        number=$(tr -dc '0-9' <"$dir/display" 2>/dev/null || true)
        # The number is written, newline-terminated, once the server is ready.
        if [ -n "$number" ] && [ "$(tail -c 1 "$dir/display" | od -An -c | tr -d ' ')" = '\n' ]; then
            export DISPLAY=":$number"
            return 0
        fi
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
            return 1
        fi
        sleep 0.1
        n=$((n + 1))
    done
    echo "Xvfb did not report a display" >&2
    return 1
}

# xvfb_stop: ends the server xvfb_start started, if it still runs.
xvfb_stop() {
    if [ -n "${XVFB_PID:-}" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=""
}
