#!/usr/bin/env bash
# The game on a desktop whose interface font is large: qt6ct with DejaVu Sans
# 14 pt, in the language LANG. The text of both buttons shows whole: its ink
# stays inside the button's frame, clear of its edges.
# Usage: fontsize.sh LANG PATH_TO_PEGVAULT
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 LANG PATH_TO_PEGVAULT" >&2; exit 2; }
export APP_LANG=$1
e2e_setup fontsize

mkdir -p "$WORK/config/qt6ct"
cat >"$WORK/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
style=Fusion

[Fonts]
general="DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
export XDG_CONFIG_HOME="$WORK/config"
export QT_QPA_PLATFORMTHEME=qt6ct
# As in darktheme.sh: fontconfig's configuration, loaded for qt6ct, is kept
# to the end of the process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

start_xvfb
start_app "$2"

# extent GEOMETRY MAGICK_OPTION...: the bounding box WIDTHxHEIGHT+X+Y, on the
# screen, of the pixels of that part of the screenshot that the options turn
# white (the rest black).
extent() {
    local crop=$1
    shift
    local box
    box=$("$CONVERT" "$SHOT" -crop "$crop" +repage -alpha off "$@" -format '%@' info: 2>/dev/null)
    local x0 y0
    x0=$(echo "$crop" | cut -d+ -f2)
    y0=$(echo "$crop" | cut -d+ -f3)
    read -r w h x y < <(echo "$box" | tr 'x+' '  ')
    echo "$w $h $((x + x0)) $((y + y0))"
}

# check_button NAME TOP: the button whose designed box starts TOP twips down
# the client area, in the right-hand column.
check_button() {
    local name=$1 middle
    middle=$(sy $(($2 + 247)))
    # The column beside the board, 40 pixels above and below the button's middle.
    local band
    band="$((WIN_X + WIN_W - $(sx 5415)))x81+$(sx 5415)+$((middle - 40))"
    read -r fw fh fx fy < <(extent "$band" -fuzz 2% -fill black -opaque "#$BACKGROUND" -fill white +opaque black)
    # The ink of the text: the darkest pixels inside the frame's one-pixel edge.
    local inside
    inside="$((fw - 2))x$((fh - 2))+$((fx + 1))+$((fy + 1))"
    read -r iw ih ix iy < <(extent "$inside" -colorspace Gray -threshold 35% -negate)
    note "$name: frame ${fw}x${fh}+${fx}+${fy}, ink ${iw}x${ih}+${ix}+${iy}"
    ((iw > 10 && ih > 5)) || fail "$name shows no text"
    ((ix >= fx + 3 && iy >= fy + 3 && ix + iw <= fx + fw - 3 && iy + ih <= fy + fh - 3)) \
        || fail "the text of $name runs to the edge of its frame"
}

shoot buttons
check_button "(Re)Start" 2040
check_button "Get Scores" 5640

# File > Quit is found by its English access keys; in another language the
# game is ended with the test.
[ "$APP_LANG" = C.UTF-8 ] && quit_app
note "interface font test passed in $APP_LANG"
