#!/usr/bin/env bash
# The window and unit tests once for each variable that a developer's shell
# or a build farm may export (Qt's platform, scale, fonts and theme, a session
# that says it is Wayland or X11 with nothing behind it, a German locale),
# one variable at a time: each test must set or clear what it depends on
# itself, so every round passes as the plain run does.
# Usage: exported.sh CTEST BUILD_DIR JOBS
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 CTEST BUILD_DIR JOBS" >&2; exit 2; }
ctest=$1
build=$2
jobs=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-exported.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The rounds run the build's tests from a copy of its lists of tests, so
# that their logs, and their list of failures for --rerun-failed, stay apart
# from those of the ctest that runs this.
tests="$work/tests"
mkdir -p "$tests"
(cd "$build" && find . -name CTestTestfile.cmake -exec cp --parents {} "$tests" \;)

# Every variable of the rounds, cleared before each round exports its own.
variables=(QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME
    XDG_SESSION_TYPE WAYLAND_DISPLAY DISPLAY LANG LC_ALL XDG_CONFIG_HOME LOCPATH)
clear=()
for variable in "${variables[@]}"; do
    clear+=(-u "$variable")
done

# A German locale of the rounds' own, made from the sources that the package
# locales installs: the system need not have generated one.
sources=/usr/share/i18n/locales/de_DE
if [ ! -r "$sources" ]; then
    echo "no German locale to make: $sources is missing (tools/install-deps.sh test installs locales)" >&2
    exit 1
fi
mkdir -p "$work/locales"
if ! localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >"$work/localedef.log" 2>&1; then
    echo "localedef could not make de_DE.UTF-8:" >&2
    head -n 5 "$work/localedef.log" >&2
    exit 1
fi

# qt6ct as a desktop would set it: another style, a large font, a dark scheme.
mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF

# A display and a Wayland socket that nothing serves.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
    [ "$display" -lt 200 ] || { echo "no free display number below :200" >&2; exit 1; }
done

rounds=(
    "QT_QPA_PLATFORM=offscreen"
    "QT_QPA_PLATFORM=xcb"
    "QT_QPA_PLATFORM=wayland"
    "QT_SCALE_FACTOR=1.5"
    "QT_SCALE_FACTOR=2"
    "QT_SCREEN_SCALE_FACTORS=2"
    "QT_SCREEN_SCALE_FACTORS=large=1.5;vga=2"
    "QT_FONT_DPI=144"
    "QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$work/config"
    "QT_QPA_PLATFORMTHEME=gtk3"
    "XDG_SESSION_TYPE=wayland"
    "WAYLAND_DISPLAY=pegvault-nothing-here"
    "DISPLAY=:$display"
    "LANG=de_DE.UTF-8 LOCPATH=$work/locales"
    "LC_ALL=de_DE.UTF-8 LOCPATH=$work/locales"
)

failed=0
for round in "${rounds[@]}"; do
    read -r -a exported <<<"$round"
    log="$work/round.log"
    status=0
    env "${clear[@]}" "${exported[@]}" "$ctest" --test-dir "$tests" -LE 'e2e|packaging|debian|exported' \
        --no-tests=error -j "$jobs" >"$log" 2>&1 || status=$?
    summary=$(grep -m 1 'tests passed' "$log" || echo "no summary (ctest ended with status $status)")
    echo "${round//$work/WORK}: $summary"
    if [ "$status" -ne 0 ]; then
        failed=$((failed + 1))
        # The names of the failed tests, at most 40 of them.
        awk '/The following tests FAILED/ { listed = 1; next } listed && /^\t/ && shown < 40 { print; ++shown }' "$log"
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "$failed of ${#rounds[@]} rounds failed: run ctest with that variable exported to see why" >&2
    exit 1
fi
