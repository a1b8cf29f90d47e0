# shellcheck shell=bash
# shellcheck disable=SC2034 # many of the variables are for the scripts that source this
# Helpers for the end-to-end tests: a private Xvfb, the real pegvault binary,
# screenshots and pixel reads, mouse and keyboard through xdotool.
# Sourced by the test scripts (bash); nothing here runs on its own.
# The screenshots are kept when a test fails, or always with PEGVAULT_E2E_KEEP=1.
#
# Places in the game's window are given in twips (15 twips = 1 pixel) from the
# top-left corner of the client area, the part just below the menu bar.

IMPORT=/usr/bin/import
CONVERT=/usr/bin/convert
BACKGROUND=B9B9B9

# The seven colours in the game's order: the fill of each peg picture, and
# where the colour's palette peg sits (its top-left corner, client twips).
# With six colours, Purple's palette place shows the board.
COLORS=(Red Green Blue Yellow Orange Brown Purple)
declare -A FILL=([Red]=FF0000 [Green]=80C040 [Blue]=0080FF [Yellow]=FFFF00 [Orange]=FF8000 [Brown]=C08040
                 [Purple]=EC00FF)
declare -A PALETTE=([Red]="6600 4680" [Green]="5880 4080" [Blue]="5880 3480" [Yellow]="6600 4080"
                    [Orange]="5880 4680" [Brown]="6600 3480" [Purple]="6240 2880")

# palette_middle COLOR: the middle of that colour's palette peg, "X Y" in twips.
palette_middle() {
    local left top
    read -r left top <<<"${PALETTE[$1]}"
    echo "$((left + 225)) $((top + 225))"
}

# color_named HEX: the colour whose pegs have that fill, else "unknown(HEX)".
color_named() {
    local color
    for color in "${COLORS[@]}"; do
        if [ "${FILL[$color]}" = "$1" ]; then
            echo "$color"
            return 0
        fi
    done
    echo "unknown($1)"
}
# How many times (about a tenth of a second apart, plus a screenshot) a wait
# looks again before it gives up; generous for slow, busy or sanitized runs.
TRIES=${PEGVAULT_E2E_TRIES:-300}
# How long, in seconds, a window may take to get the keyboard.
FOCUS_MOST=$((TRIES / 10 > 5 ? TRIES / 10 : 5))

. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

WORK=""
XVFB_PID=""
APP_PID=""
WM_PID=""
WESTON_PID=""
WIN=""
WIN_X=0
WIN_Y=0
WIN_W=0
WIN_H=0
MENU_H=0
SHOT=""
SHOT_SEQ=0
FAILED=0
# A command the game runs under, such as setpriv for another user; empty: the
# caller's own.
RUN_AS=()
# The Python helpers leave no byte-code caches in the source tree.
export PYTHONDONTWRITEBYTECODE=1

fail() {
    FAILED=1
    if [ -n "$SHOT" ]; then
        echo "FAIL: $* (screenshot: $SHOT)" >&2
    else
        echo "FAIL: $*" >&2
    fi
    exit 1
}

# fail_loaded WHAT: the machine was too busy for the test to see what it
# waited for (WHAT, and for how long), not a fault of the game's: said so
# in one line, with the load.
fail_loaded() {
    local load
    read -r load _ </proc/loadavg || load="?"
    fail "too loaded to go on, load average $load on $(nproc) cores: $*"
}

# note TEXT: a line of the test's progress. PEGVAULT_E2E_PLANT, a regular
# expression, plants a failure in a run for the tests of the harness itself:
# the first note that matches it fails the test there.
note() {
    echo "e2e: $*"
    if [ -n "${PEGVAULT_E2E_PLANT:-}" ] && [[ $* =~ $PEGVAULT_E2E_PLANT ]]; then
        fail "planted failure after \"$*\""
    fi
}

# Steps that cleanup takes before its own, the last one given first.
EXIT_STEPS=()

# at_exit FUNCTION: cleanup calls FUNCTION first, however the test ends.
at_exit() { EXIT_STEPS=("$1" "${EXIT_STEPS[@]}"); }

# run_processes: the processes of this run other than the test itself,
# found by the mark that every one of them has in its environment.
run_processes() {
    local proc pid entry mark="PEGVAULT_E2E_RUN=$WORK"
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        { [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ]; } && continue
        # A process may end while it is read.
        { while IFS= read -r -d '' entry; do
            if [ "$entry" = "$mark" ]; then
                echo "$pid"
                break
            fi
        done <"$proc/environ"; } 2>/dev/null || true
    done
}

# end_run_processes: ends them all, but for the display, which goes last.
end_run_processes() {
    local pid
    for pid in $(run_processes); do
        [ "$pid" = "${XVFB_PID:-}" ] || kill -KILL "$pid" 2>/dev/null
    done
}

# cleanup: ends everything the run started, whatever state it is in, and
# keeps the run's files when it failed. Every step is taken whatever the
# steps before it did: a step that fails here must not leave the rest of the
# run behind, running and holding the test's output open.
cleanup() {
    local status=$? command=$BASH_COMMAND step server
    set +e
    # A command that failed under errexit ends the run without a word.
    if [ "$status" -ne 0 ] && [ "$FAILED" -eq 0 ] && [ "$status" -ne 130 ] && [ "$status" -ne 143 ]; then
        echo "FAIL: stopped where '$command' exited with $status" >&2
    fi
    for step in "${EXIT_STEPS[@]}"; do
        "$step"
    done
    if [ -n "$APP_PID" ]; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
        APP_PID=""
    fi
    for server in "$WESTON_PID" "$WM_PID"; do
        if [ -n "$server" ]; then
            kill "$server" 2>/dev/null
            wait "$server" 2>/dev/null
        fi
    done
    # Whatever else the run started, also what left its parent on the way
    # (a session bus that the toolkit launched, speech-dispatcher).
    [ -n "$WORK" ] && end_run_processes
    xvfb_stop
    if [ -n "$WORK" ]; then
        end_run_processes
        if [ "$status" -eq 0 ] && [ "$FAILED" -eq 0 ] && [ -z "${PEGVAULT_E2E_KEEP:-}" ]; then
            rm -rf "$WORK"
        else
            echo "e2e: files kept in $WORK" >&2
            [ -s "$WORK/app.log" ] && sed 's/^/app: /' "$WORK/app.log" >&2
        fi
    fi
    exit "$status"
}

# e2e_work NAME: a work folder, the run's mark, and the traps.
e2e_work() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-e2e-$1.XXXXXX") || fail "cannot make a work folder"
    # Every process of the run carries this in its environment, also those
    # that leave their parent, so that all of them are found and ended.
    export PEGVAULT_E2E_RUN="$WORK"
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# e2e_setup NAME: a check that the tools exist, and e2e_work NAME.
e2e_setup() {
    for tool in Xvfb xdotool xwininfo "$IMPORT" "$CONVERT"; do
        command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
    done
    e2e_work "$1"
}

# start_xvfb: a server on a free display; exports DISPLAY.
start_xvfb() {
    xvfb_start "$WORK" "$TRIES" 2>"$WORK/xvfb.err" || fail "$(cat "$WORK/xvfb.err")"
    note "Xvfb on $DISPLAY"
}

# wait_ready PID NAME CHECK...: polls the command CHECK until it succeeds;
# fails if the server PID, whose output is in $WORK/NAME.log, ends first.
wait_ready() {
    local pid=$1 name=$2 tries=0
    shift 2
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "$name did not start: $(cat "$WORK/$name.log")"
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "$name did not get ready"
        sleep 0.1
    done
}

manages_screen() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

# start_openbox: a window manager on the server, as on a desktop; waits until
# it manages the screen.
start_openbox() {
    command -v openbox >/dev/null 2>&1 || fail "needed tool 'openbox' not found"
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_ready "$WM_PID" openbox manages_screen
    note "openbox manages the screen"
}

# start_weston ARG...: a Weston compositor with those arguments (its backend
# first) on a socket of its own; exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY
# and waits for the socket.
start_weston() {
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY="pegvault-$$"
    local socket="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    [ "${#socket}" -lt 108 ] \
        || fail "the Wayland socket $socket is longer than the 107 bytes a socket's name may have: give TMPDIR a shorter folder"
    weston "$@" --idle-time=0 --socket="$WAYLAND_DISPLAY" >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    wait_ready "$WESTON_PID" weston test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    note "weston on $WAYLAND_DISPLAY"
}

# start_app BINARY [ARG...]: runs the game, in English whatever the machine's
# language (the tests use its access keys) unless APP_LANG names another,
# waits for its main window and finds its menu bar's height.
start_app() {
    launch_app "$@"
    find_menu_height
}

# launch_app BINARY [ARG...]: as start_app, for a window of any size; sets
# WIN and its geometry, but not MENU_H.
launch_app() {
    [ -x "$1" ] || fail "game binary '$1' is not executable"
    QT_QPA_PLATFORM=xcb LANG=${APP_LANG:-C.UTF-8} LANGUAGE='' LC_ALL='' LC_MESSAGES='' "${RUN_AS[@]}" "$@" \
        >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    local tries=0 w
    WIN=""
    while [ "$tries" -lt "$TRIES" ]; do
        kill -0 "$APP_PID" 2>/dev/null || fail "the game exited at start"
        for w in $(xdotool search --onlyvisible --name '^Pegvault$' 2>/dev/null); do
            if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Pegvault" ]; then
                WIN=$w
                break
            fi
        done
        [ -n "$WIN" ] && break
        sleep 0.1
        tries=$((tries + 1))
    done
    [ -n "$WIN" ] || fail "no visible window named 'Pegvault' appeared"
    read_window_geometry
}

read_window_geometry() {
    local info
    info=$(xwininfo -id "$WIN") || fail "xwininfo failed on window $WIN"
    WIN_X=$(echo "$info" | awk -F: '/Absolute upper-left X/ {print $2+0}')
    WIN_Y=$(echo "$info" | awk -F: '/Absolute upper-left Y/ {print $2+0}')
    WIN_W=$(echo "$info" | awk -F: '/^ *Width/ {print $2+0}')
    WIN_H=$(echo "$info" | awk -F: '/^ *Height/ {print $2+0}')
}

# shoot [LABEL]: a screenshot of the whole screen into $SHOT.
shoot() {
    # Counted in a file: many shots are taken inside command substitutions.
    SHOT_SEQ=$(($(cat "$WORK/shots" 2>/dev/null || echo 0) + 1))
    echo "$SHOT_SEQ" >"$WORK/shots"
    SHOT="$WORK/$(printf '%03d' "$SHOT_SEQ")-${1:-shot}.png"
    "$IMPORT" -window root "PNG24:$SHOT" 2>"$WORK/import.log" \
        || fail "screenshot failed: $(cat "$WORK/import.log")"
}

# The grid's top line is 720 twips (48 px) below the client area; find it by
# looking for the first screen row that is black across the whole board, and
# take the menu bar to be whatever lies above the client area.
find_menu_height() {
    # A slow start (a sanitized build with the slow unwinder) maps the window
    # before its first frame is drawn: look again until the board is there.
    local left rows y="" tries=0
    while :; do
        shoot start
        # The window may also still be moving into place.
        read_window_geometry
        left=$((WIN_X + 82))
        rows=$("$CONVERT" "$SHOT" -crop "276x200+${left}+${WIN_Y}" +repage -scale '1x200!' \
            -depth 8 txt:- | awk -F'[,:]' '/#000000/ {print $2}') || rows=""
        y=${rows%%$'\n'*}
        [ -n "$y" ] && [ "$y" -gt 48 ] && break
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || break
        sleep 0.1
    done
    [ -n "$y" ] || fail "cannot find the board's top grid line below the menu bar"
    MENU_H=$((y - 48))
    [ "$MENU_H" -gt 0 ] || fail "board's top grid line is at window y $y, no room for a menu bar"
    note "window $WIN at $WIN_X,$WIN_Y size ${WIN_W}x${WIN_H}, menu bar ${MENU_H} px"
}

# Screen coordinates of a point given in client twips.
sx() { echo $((WIN_X + $1 / 15)); }
sy() { echo $((WIN_Y + MENU_H + $1 / 15)); }

# Row 1's holes: the middle of each, and the top-left of its peg.
hole_x() { echo $((1560 + 720 * ($1 - 1))); }
HOLE_Y=7320
peg_left() { echo $((1320 + 720 * ($1 - 1))); }
PEG_TOP=7080

# colors_at X1 Y1 X2 Y2 ...: hex colours of the pixels at those client twips
# in the current screenshot, one per line.
colors_at() {
    local fmt=""
    while [ $# -ge 2 ]; do
        fmt="$fmt%[hex:p{$(sx "$1"),$(sy "$2")}]\n"
        shift 2
    done
    "$CONVERT" "$SHOT" -format "$fmt" info: | cut -c 1-6
}

# expect_all HEX WHAT X1 Y1 X2 Y2 ...: every listed point of the current
# screenshot has the colour HEX.
expect_all() {
    local want=$1 what=$2 seen i=0 x y
    shift 2
    local points=("$@")
    mapfile -t seen < <(colors_at "$@")
    while [ $i -lt ${#points[@]} ]; do
        x=${points[$i]}; y=${points[$((i + 1))]}
        [ "${seen[$((i / 2))]:-none}" = "$want" ] \
            || fail "$what: expected $want at ($x,$y) twips, saw ${seen[$((i / 2))]:-nothing}"
        i=$((i + 2))
    done
}

# Where a peg's fill is read, in twips from its top-left corner: the middle,
# unless a test moves it (a numbered peg's number covers the middle).
PEG_FILL_X=${PEG_FILL_X:-225}

# peg_color LEFT TOP: fill colour of the 31x31 px peg picture at that top-left.
peg_color() { colors_at $(($1 + PEG_FILL_X)) $(($2 + 225)); }

# Same with the screenshot taken fresh.
peg_color_now() { shoot "${3:-peg}"; peg_color "$1" "$2"; }

# wait_peg LEFT TOP HEX WHAT: poll until that peg place shows the colour.
wait_peg() {
    local tries=0 seen
    while :; do
        seen=$(peg_color_now "$1" "$2" wait)
        [ "$seen" = "$3" ] && return 0
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "$4: expected $3 at peg place ($1,$2), saw $seen"
        sleep 0.1
    done
}

click_at() {
    xdotool mousemove "$(sx "$1")" "$(sy "$2")" click 1
}

# click_box LEFT TOP WIDTH HEIGHT: a click in the middle of a control.
click_box() { click_at $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

# drag FROM_X FROM_Y TO_X TO_Y: press, move in steps, release (client twips).
drag() {
    local x0 y0 x1 y1 i
    x0=$(sx "$1"); y0=$(sy "$2"); x1=$(sx "$3"); y1=$(sy "$4")
    xdotool mousemove "$x0" "$y0" mousedown 1
    for i in 1 2 3 4; do
        xdotool mousemove $((x0 + (x1 - x0) * i / 5)) $((y0 + (y1 - y0) * i / 5))
    done
    xdotool mousemove "$x1" "$y1" mouseup 1
}

# Windows named exactly NAME that are on screen, other than the main window.
other_windows() {
    local w
    # Popup menus are not found by a name search, so list every window shown.
    for w in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
        [ "$w" = "$WIN" ] && continue
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w"
    done
}

# wait_window NAME WHAT [NOT_ID]: poll for an extra window named NAME (menus
# pop up as windows named like the game, message boxes are named "PegVault");
# prints its id.
wait_window() {
    local tries=0 w
    while [ "$tries" -lt "$TRIES" ]; do
        for w in $(other_windows "$1"); do
            if [ "$w" != "${3:-}" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
        tries=$((tries + 1))
    done
    shoot no-window
    fail "$2 did not appear"
}

# wait_no_window NAME WHAT: poll until no extra window named NAME is on screen.
wait_no_window() {
    local tries=0
    while [ "$tries" -lt "$TRIES" ]; do
        [ -z "$(other_windows "$1")" ] && return 0
        sleep 0.1
        tries=$((tries + 1))
    done
    shoot window-left
    fail "$2 is still on screen"
}

window_x() { xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print $2+0}'; }

# open_menu N: opens the Nth menu of the bar (1 File, 2 Level, 3 Cheat) from
# the keyboard, Alt+F then Right; prints the popup's id.
open_menu() {
    local popup x next n=1
    focus_window "$WIN"
    xdotool key alt+f
    popup=$(wait_window Pegvault "the File menu") || exit 1
    while [ $n -lt "$1" ]; do
        x=$(window_x "$popup")
        xdotool key Right
        local tries=0
        next=""
        while [ "$tries" -lt "$TRIES" ]; do
            for w in $(other_windows Pegvault); do
                [ "$(window_x "$w")" -gt "$x" ] && next=$w
            done
            [ -n "$next" ] && break
            sleep 0.1
            tries=$((tries + 1))
        done
        [ -n "$next" ] || { shoot no-menu; fail "menu $((n + 1)) did not open with Right"; }
        popup=$next
        n=$((n + 1))
    done
    echo "$popup"
}

# focus_window ID: gives that window the keyboard, and waits until the X
# server says it has it, as long as a busy machine may take; goes on if it
# never does, for the wait that follows to say what did not happen.
focus_window() { timeout "$FOCUS_MOST" xdotool windowfocus --sync "$1" 2>/dev/null || true; }

# answer_box ID KEY: gives the message box the keyboard and presses KEY.
answer_box() {
    focus_window "$1"
    xdotool key "$2"
}

# peep_and_lose [MENU_TRIES]: Cheat > Peep Code, Yes to the question, OK to
# "Sorry... You lose!"; waits until no message box is left. MENU_TRIES
# bounds the wait for the menu, for a window still catching up on input.
peep_and_lose() {
    TRIES=${1:-$TRIES} open_menu 3 >/dev/null || exit 1
    xdotool key Return
    local ask lost
    ask=$(wait_window PegVault "the question before peeping at the code") || exit 1
    answer_box "$ask" Return
    lost=$(wait_window PegVault "the 'Sorry... You lose!' message" "$ask") || exit 1
    answer_box "$lost" Return
    wait_no_window PegVault "a message box"
}

# quit_app: File > Quit by its access keys; the game must end with status 0.
quit_app() {
    open_menu 1 >/dev/null || exit 1
    xdotool key q
    local tries=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -ge "$TRIES" ]; then
            shoot quit
            fail "the game still runs after File > Quit"
        fi
        sleep 0.1
    done
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status after File > Quit"
}

# The maximise probe (tests/e2e/maximiseprobe.cpp): the game's window put in
# a state by a route of its own, quitting on a line of input. The platform
# comes from QT_QPA_PLATFORM, the sanitizer options from PROBE_ASAN_OPTIONS.

# probe_start PROBE ROUTE: runs the probe, its input on descriptor 4, and
# waits until it reports the window maximised or full screen.
probe_start() {
    PROBE_LOG="$WORK/probe-$2.log"
    mkfifo "$WORK/input-$2"
    ASAN_OPTIONS=${PROBE_ASAN_OPTIONS:-${ASAN_OPTIONS:-}} "$1" "$2" <"$WORK/input-$2" >"$PROBE_LOG" 2>&1 &
    APP_PID=$!
    exec 4>"$WORK/input-$2"
    local tries=0 filled='^(maximised|full screen):'
    until grep -q -E "$filled" "$PROBE_LOG"; do
        kill -0 "$APP_PID" 2>/dev/null || fail "the game ended before its window was filled ($2): $(cat "$PROBE_LOG")"
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "the window was not maximised or made full screen ($2): $(cat "$PROBE_LOG")"
        sleep 0.1
    done
    note "$(grep -E "$filled" "$PROBE_LOG")"
    # The compositor checks the frame against the state as it draws the
    # window again; give it a moment to have done so.
    sleep 0.5
    kill -0 "$APP_PID" 2>/dev/null || fail "the game ended after drawing its filled window ($2): $(cat "$PROBE_LOG")"
}

# A Wayland client's protocol log (WAYLAND_DEBUG=client) names an object as
# wl_pointer@7 up to libwayland 1.22 and as wl_pointer#7 from 1.23 on. The
# pointer seen by the game: it came onto one of its surfaces, or moved there.
POINTER_SEEN='wl_pointer[@#][0-9]+\.(enter|motion)\('

# protocol_lines LOG PATTERN: how many lines of the protocol log LOG match
# the extended regular expression PATTERN (0 before the log is there).
protocol_lines() {
    local lines
    lines=$(grep -cE "$2" "$1" 2>/dev/null) || true
    echo "${lines:-0}"
}

# wait_protocol LOG PATTERN SINCE WHAT: polls until LOG has more lines that
# match PATTERN than SINCE; fails saying that WHAT did not happen.
wait_protocol() {
    local tries=0
    until [ "$(protocol_lines "$1" "$2")" -gt "$3" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "$4"
        sleep 0.1
    done
}

# grey_area: the extent of the board's grey in the current screenshot, as
# WIDTHxHEIGHT+X+Y (see find_board).
grey_area() {
    "$CONVERT" "$SHOT" -alpha off -fuzz 1% -fill black +opaque "#$BACKGROUND" -fill white \
        -opaque "#$BACKGROUND" -morphology Open Square:2 -format '%@' info: 2>/dev/null
}

# find_board SHOOTER LABEL: the board is the one area of grey B9B9B9 on the
# screen, taken with the command SHOOTER LABEL (which sets SHOT): its extent
# must be the 500 x 535 client area. Sets BOARD_X and BOARD_Y, its top-left
# corner on the screen. The pictures of a compositor may be a shade off the
# exact colours, and anti-aliased text elsewhere has a few such grey pixels,
# so near colours count and specks are opened away. The screen may show the
# new frame a little after the probe has drawn it, above all on a busy
# machine: look again until it does.
find_board() {
    local tries=0 board size
    while :; do
        "$1" "$2"
        board=$(grey_area)
        size=${board%%+*}
        [ "$size" = "500x535" ] && break
        tries=$((tries + 1))
        [ $tries -ge $((TRIES / 10)) ] && break
        sleep 0.2
    done
    [ "$size" = "500x535" ] || fail "the client area shows as $board on screen, expected 500x535 ($2)"
    BOARD_X=$(echo "$board" | cut -d+ -f2)
    BOARD_Y=$(echo "$board" | cut -d+ -f3)
}

# drag_with_steal X0 Y0 X1 Y1 COMMAND...: the button goes down at (X0, Y0),
# the pointer moves halfway to (X1, Y1), COMMAND gives another window the
# focus, and the pointer goes on to (X1, Y1), where the button comes up
# (screen pixels). The toolkit may take a moment to hear that the focus has
# gone (Qt on X11 waits 400 ms); the button stays down well past that.
drag_with_steal() {
    local x0=$1 y0=$2 x1=$3 y1=$4 i
    shift 4
    xdotool mousemove "$x0" "$y0" mousedown 1
    for i in 1 2 3; do
        xdotool mousemove $((x0 + (x1 - x0) * i / 6)) $((y0 + (y1 - y0) * i / 6))
    done
    "$@"
    sleep 1
    for i in 4 5; do
        xdotool mousemove $((x0 + (x1 - x0) * i / 6)) $((y0 + (y1 - y0) * i / 6))
    done
    xdotool mousemove "$x1" "$y1" mouseup 1
}

# probe_quit ROUTE: File > Quit in the probe, which must end with status 0.
probe_quit() {
    echo quit >&4
    local tries=0 status=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -ge "$TRIES" ] && fail "the game still runs after File > Quit ($1)"
        sleep 0.1
    done
    wait "$APP_PID" || status=$?
    APP_PID=""
    exec 4>&-
    [ "$status" -eq 0 ] || fail "the game ended with status $status after File > Quit ($1): $(cat "$PROBE_LOG")"
}
