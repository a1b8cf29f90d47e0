# shellcheck shell=bash
# shellcheck disable=SC2153 # TRIES and the rest come from lib.sh, sourced first
# The real Orca screen reader beside the game, as a blind player has it: a
# private desktop, a private session bus and accessibility bus,
# speech-dispatcher with espeak-ng playing into a null sound device, and
# Debian's own /usr/bin/orca with its debug log, in which every utterance is
# a line "SPEECH OUTPUT: '...'". All of it runs with private home and XDG
# folders, so that runs side by side never meet; a run as root hands the
# session to an ordinary user, nobody, for a screen reader is a user's and
# dbus wants that user to have a passwd entry.
# The desktop is ORCA_DESKTOP, set before orca_setup:
#   x11     (the default) an X display with a window manager (Xvfb,
#           openbox), keys through xdotool
#   mutter  GNOME's compositor, headless, the game on Wayland and keys
#           through mutter's remote-desktop interface (mutter.sh); Orca
#           also needs an X display there, which its own Xwayland gives it
# The listening user gets a PATH of the folders it can search, its own HOME
# and TMPDIR, and starts Orca in its home: Orca runs programs of its own
# (dconf, xkbcomp), and a folder of root's in PATH turns a missing one into
# a "permission denied" that ends Orca at start. When Orca ends at start,
# the test says in one line what it lacked.
# Sourced after lib.sh (bash); nothing here runs on its own. Needs orca,
# speech-dispatcher, speech-dispatcher-espeak-ng, espeak-ng, dbus-daemon,
# at-spi2-core, dconf-cli, python3 and setpriv (util-linux); openbox on X11;
# on mutter the packages of mutter.sh, xwayland and x11-xkb-utils.

. "$(dirname "${BASH_SOURCE[0]}")/../support/a11ybus.sh"
. "$(dirname "${BASH_SOURCE[0]}")/mutter.sh"

ORCA=/usr/bin/orca
PYTHON=/usr/bin/python3
SPEECH_MODULE=/usr/lib/speech-dispatcher-modules/sd_espeak-ng
ORCA_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The user a root run hands the session to; any user with a passwd entry.
ORCA_USER=${PEGVAULT_ORCA_USER:-nobody}
# How long Orca may take to say its first words, in seconds: on a machine
# busy on every core it takes many times the second it takes on an idle one.
ORCA_START_MOST=${PEGVAULT_ORCA_START_MOST:-120}

PLAYER_HOME=""
ORCA_LOG=""
ORCA_PID=""
OPENBOX_PID=""
GAME=""
# Options the game is started with, none unless a test sets them.
GAME_OPTIONS=()
ORCA_DESKTOP=${ORCA_DESKTOP:-x11}
# Set, on X11: the game's accessibility bridge reaches the screen reader
# only once its window is active, as on a busy desktop.
ORCA_LATE_BRIDGE=""
XWAYLAND_PID=""
# Orca hears the keys on Wayland from Orca 48 and mutter 48 on: Orca asks
# the compositor for them through the accessibility bus's keyboard monitor,
# which mutter offers from 48 on. Older ones are not expected to work there.
ORCA_WAYLAND_SINCE=48

# major_version COMMAND...: the first number in what COMMAND prints.
major_version() { "$@" 2>/dev/null | grep -o '[0-9][0-9]*' | sed -n 1p; }

# orca_wayland_or_skip: ends the test as skipped (status 77), saying why in
# one line, where Orca or mutter is older than ORCA_WAYLAND_SINCE.
orca_wayland_or_skip() {
    local tool orca_major mutter_major
    for tool in "$ORCA" mutter; do
        command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
    done
    orca_major=$(major_version "$ORCA" --version)
    mutter_major=$(major_version mutter --version)
    if [ "${orca_major:-0}" -lt "$ORCA_WAYLAND_SINCE" ] || [ "${mutter_major:-0}" -lt "$ORCA_WAYLAND_SINCE" ]; then
        echo "e2e: SKIP: Orca ${orca_major:-?} and mutter ${mutter_major:-?} here; on Wayland Orca hears keys from Orca and mutter $ORCA_WAYLAND_SINCE on"
        exit 77
    fi
}

# orca_setup NAME GAME: the work folder, the traps, the player's folders and
# settings, and the game's binary where the player can run it. Sets GAME.
orca_setup() {
    local tool tools=("$ORCA" "$PYTHON" "$SPEECH_MODULE" speech-dispatcher setpriv)
    case $ORCA_DESKTOP in
        x11)
            e2e_setup "$1"
            tools+=(openbox)
            ;;
        mutter)
            orca_wayland_or_skip
            mutter_setup "$1"
            tools+=(Xwayland xkbcomp)
            ;;
        *) fail "no such desktop '$ORCA_DESKTOP'" ;;
    esac
    at_exit orca_cleanup
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null 2>&1 || fail "needed tool '$tool' not found"
    done
    [ -x "$2" ] || fail "game binary '$2' is not executable"
    PLAYER_HOME="$WORK/home"
    mkdir -p "$PLAYER_HOME/.config/speech-dispatcher" "$PLAYER_HOME/.local/share" "$PLAYER_HOME/.cache" \
        "$PLAYER_HOME/orca" "$PLAYER_HOME/tmp" "$WORK/runtime" || fail "cannot make the player's folders"
    chmod 700 "$WORK/runtime"
    export HOME="$PLAYER_HOME"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    export XDG_CONFIG_HOME="$PLAYER_HOME/.config"
    export XDG_DATA_HOME="$PLAYER_HOME/.local/share"
    export XDG_CACHE_HOME="$PLAYER_HOME/.cache"
    export TMPDIR="$PLAYER_HOME/tmp"
    # Orca is Debian's, on Debian's Python and its modules alone.
    unset PYTHONPATH PYTHONHOME PYTHONSTARTUP PYTHONUSERBASE PYTHONSAFEPATH
    unset XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_SESSION_TYPE XDG_CURRENT_DESKTOP WAYLAND_DISPLAY \
        DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS GTK_MODULES NO_AT_BRIDGE

    # No sound card: ALSA plays into nothing, and speech-dispatcher into ALSA.
    echo 'pcm.!default { type null }' >"$PLAYER_HOME/.asoundrc"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogLevel 3
LogDir "$WORK/speechd"
EOF
    mkdir -p "$WORK/speechd"
    # Speech on, through speech-dispatcher; everything else as Orca comes.
    cat >"$PLAYER_HOME/orca/user-settings.conf" <<'EOF'
{
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "startingProfile": ["Default", "default"],
        "activeProfile": ["Default", "default"]
    },
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "general": {},
            "pronunciations": {},
            "keybindings": {}
        }
    },
    "pronunciations": {},
    "keybindings": {}
}
EOF
    cp "$ORCA_HERE/orcalaunch.py" "$WORK/orcalaunch.py" || fail "cannot copy the Orca launcher"
    ORCA_LOG="$PLAYER_HOME/orca.debug"
    GAME="$2"

    RUN_AS=()
    if [ "$(id -u)" -eq 0 ]; then
        local uid gid
        uid=$(id -u "$ORCA_USER" 2>/dev/null) || fail "no user '$ORCA_USER' to run the screen reader as"
        gid=$(id -g "$ORCA_USER")
        RUN_AS=(setpriv "--reuid=$uid" "--regid=$gid" --clear-groups)
        chmod 711 "$WORK"
        # On mutter the input client, as that user, saves the screenshots.
        [ "$ORCA_DESKTOP" = mutter ] && chown "$uid:$gid" "$WORK"
        chown -R "$uid:$gid" "$PLAYER_HOME" "$WORK/runtime" "$WORK/speechd" "$WORK/orcalaunch.py"
        # The game is given by the path it had from where the test started.
        GAME=$(realpath "$GAME")
        # The build may sit where that user cannot go (root's home): the
        # game and the leak checker's suppressions are copied then.
        if ! "${RUN_AS[@]}" test -x "$GAME"; then
            cp "$GAME" "$WORK/pegvault" || fail "cannot copy the game for user $ORCA_USER"
            chmod 755 "$WORK/pegvault"
            GAME="$WORK/pegvault"
        fi
        local suppressions
        if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
            suppressions=${BASH_REMATCH[1]}
            if ! "${RUN_AS[@]}" test -r "$suppressions"; then
                cp "$suppressions" "$WORK/lsan.supp" || fail "cannot copy $suppressions for user $ORCA_USER"
                chmod 644 "$WORK/lsan.supp"
                export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$suppressions/suppressions=$WORK/lsan.supp}
            fi
        fi
    fi
    PATH=$(orca_path) || fail "cannot list the folders of PATH that the screen reader's user can search"
    export PATH
}

# orca_path: the folders of PATH that the listening user can search, those
# of the system's own always among them: a name Orca runs is found there or
# is plainly missing.
orca_path() {
    # shellcheck disable=SC2016 # expanded by the user's shell
    "${RUN_AS[@]}" sh -c '
        set -f
        IFS=:
        kept=
        for folder in $PATH /usr/local/bin /usr/bin /bin; do
            case $folder in /*) ;; *) continue ;; esac
            case :$kept: in *:"$folder":*) continue ;; esac
            [ -d "$folder" ] && [ -x "$folder" ] && kept=${kept:+$kept:}$folder
        done
        printf "%s\n" "$kept"'
}

# orca_lacked: one line of what Orca lacked when it ended at start: the
# error it ended with and the function of Orca's that met it, from its
# output and else its debug log.
orca_lacked() {
    local file said
    for file in "$WORK/orca.out" "$ORCA_LOG"; do
        [ -s "$file" ] || continue
        said=$(awk '
            /^ *File "/ {
                if (match($0, /orca\/[^"]*\.py/)) { where = substr($0, RSTART, RLENGTH); fn = $NF }
                next
            }
            /^[[:alpha:]_][[:alnum:]_.]*(Error|Exception|Exit)(:|$)/ { error = $0; at = where; func_ = fn }
            END {
                if (error == "") exit
                line = error
                if (at != "") line = line " in " at " (" func_ ")"
                if (match(error, /^(FileNotFoundError|PermissionError): .*: \047[^\047]*\047$/)) {
                    program = error; sub(/^.*: \047/, "", program); sub(/\047$/, "", program)
                    line = line ": Orca could not run " program
                }
                print line
            }' "$file")
        if [ -n "$said" ]; then
            echo "$said"
            return 0
        fi
    done
    said=$(grep -v '^[[:space:]]*$' "$WORK/orca.out" 2>/dev/null | tail -n 1) || said=""
    echo "${said:-it said nothing on its output}"
}

# orca_start: the desktop, the buses and Orca, up to the moment Orca has
# said that it is on.
orca_start() {
    if [ "$ORCA_DESKTOP" = mutter ]; then
        mutter_start
        mutter_input_start
        start_xwayland
    else
        start_xvfb
        "${RUN_AS[@]}" openbox >"$WORK/openbox.log" 2>&1 &
        OPENBOX_PID=$!
        # A window mapped before the window manager manages the screen is
        # never made the active one, and Orca never hears of it.
        wait_ready "$OPENBOX_PID" openbox manages_screen
        a11y_bus_start "$WORK" "$TRIES" "${RUN_AS[@]}" 2>"$WORK/a11y.err" || fail "$(cat "$WORK/a11y.err")"
    fi
    note "session bus at $DBUS_SESSION_BUS_ADDRESS"
    # Orca 49 and later keep their settings in GSettings and their folder in
    # XDG_DATA_HOME, and take no folder on the command line.
    local prefs=() help
    help=$("$ORCA" --help 2>/dev/null) || true
    if [[ $help == *--user-prefs* ]]; then
        prefs=(-u "$PLAYER_HOME/orca")
    fi
    (cd "$PLAYER_HOME" && exec "${RUN_AS[@]}" "$PYTHON" "$WORK/orcalaunch.py" "${prefs[@]}" \
        "--debug-file=$ORCA_LOG") >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    local started=$SECONDS
    until grep -q "SPEECH OUTPUT: " "$ORCA_LOG" 2>/dev/null; do
        kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended at start: $(orca_lacked) (all it wrote: $WORK/orca.out)"
        [ $((SECONDS - started)) -lt "$ORCA_START_MOST" ] \
            || fail_loaded "Orca said nothing in the $ORCA_START_MOST s after it was started (waited for its first SPEECH OUTPUT in $ORCA_LOG)"
        sleep 0.1
    done
    note "Orca runs as pid $ORCA_PID, spoke after $((SECONDS - started)) s"
}

# start_xwayland: an X display for Orca, which reads its keyboard's map
# from one (xkbcomp) even on Wayland, as a GNOME session gives it: Xwayland
# as a client of mutter, on the first free display number; exports DISPLAY.
start_xwayland() {
    "${RUN_AS[@]}" Xwayland -displayfd 3 -rootless -noreset -nolisten tcp 3>"$WORK/xwayland-display" \
        >"$WORK/xwayland.log" 2>&1 &
    XWAYLAND_PID=$!
    wait_ready "$XWAYLAND_PID" xwayland grep -qs '^[0-9][0-9]*$' "$WORK/xwayland-display"
    DISPLAY=":$(cat "$WORK/xwayland-display")"
    export DISPLAY
    note "Xwayland on $DISPLAY for Orca"
}

# orca_start_game: the game, with its accessibility bridge on and the
# options in GAME_OPTIONS, up to the moment its window is the active one,
# as a player finds it (on mutter, and its board is on the monitor).
orca_start_game() {
    if [ "$ORCA_DESKTOP" = mutter ]; then
        # The game's window on Wayland has no X id (WIN stays empty): the
        # games that need one (back) are X11's only.
        mutter_launch "$GAME" "${GAME_OPTIONS[@]}"
        mutter_find_board
        return
    fi
    # A late bridge: the launcher of the accessibility bus, which tells the
    # game's bridge where the bus is, is held until the window is active.
    if [ -n "$ORCA_LATE_BRIDGE" ]; then
        kill -STOP "$A11Y_LAUNCHER_PID" || fail "cannot hold the accessibility bus's launcher"
    fi
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app "$GAME" "${GAME_OPTIONS[@]}"
    local tries=0
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt "$TRIES" ] || fail "the game's window $WIN never became the active one"
        sleep 0.1
    done
    if [ -n "$ORCA_LATE_BRIDGE" ]; then
        kill -CONT "$A11Y_LAUNCHER_PID" || fail "cannot let the accessibility bus's launcher go on"
        note "the game's bridge reaches the screen reader only now, its window active"
    fi
}

# orca_cleanup: ends Orca (which ignores SIGTERM) first, so that it says
# nothing of the rest going, and tells what it spoke; cleanup ends the rest
# (the game, the window manager or mutter, the buses, speech-dispatcher and
# its modules, the display).
orca_cleanup() {
    if [ -n "$ORCA_PID" ]; then
        kill -KILL "$ORCA_PID" 2>/dev/null
        wait "$ORCA_PID" 2>/dev/null
    fi
    if [ -n "$APP_PID" ]; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
        APP_PID=""
    fi
    local server
    for server in "$OPENBOX_PID" "$XWAYLAND_PID"; do
        if [ -n "$server" ]; then
            kill "$server" 2>/dev/null
            wait "$server" 2>/dev/null
        fi
    done
    # A launcher still held would never take its signal to end.
    [ -z "$ORCA_LATE_BRIDGE" ] || [ -z "${A11Y_LAUNCHER_PID:-}" ] || kill -CONT "$A11Y_LAUNCHER_PID" 2>/dev/null
    # On mutter, mutter_stop ends the compositor and then the buses.
    [ "$ORCA_DESKTOP" = mutter ] || a11y_bus_stop
    if [ -s "$ORCA_LOG" ]; then
        echo "e2e: what Orca spoke:"
        "$PYTHON" "$ORCA_HERE/orcaheard.py" "$ORCA_LOG"
    fi
}
