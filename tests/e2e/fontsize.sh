#!/usr/bin/env bash
# The game on a desktop whose interface font is large: qt6ct with DejaVu Sans
# at POINTS (14 unless told), in the language LANG; given FONT_DPI, all text
# is drawn at FONT_DPI dots per inch and nothing else larger (QT_FONT_DPI,
# with Qt's scaling of the whole window off: text-only scaling, 192 for
# 200 %). The text of both buttons shows whole: its ink stays inside the
# button's frame, clear of its edges; each row's number stays beside its row.
# Usage: fontsize.sh LANG PATH_TO_PEGVAULT [POINTS [FONT_DPI]]
set -euo pipefail
. "$(dirname "$0")/lib.sh"

if [ $# -lt 2 ] || [ $# -gt 4 ]; then
    echo "usage: $0 LANG PATH_TO_PEGVAULT [POINTS [FONT_DPI]]" >&2
    exit 2
fi
export APP_LANG=$1
font_points=${3:-14}
if [ $# -eq 4 ]; then
    export QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=$4
fi
e2e_setup fontsize

mkdir -p "$WORK/config/qt6ct"
cat >"$WORK/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
style=Fusion

[Fonts]
general="DejaVu Sans,$font_points,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,$font_points,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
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

# check_row_number ROW: the number's ink in the margin left of the board,
# clear of the lines of the row's neighbours (which stand 1200 twips apart).
check_row_number() {
    local row=$1 top
    top=$(sy $((720 + (6 - row) * 1200)))
    local band
    band="$(($(sx 1200) - WIN_X - 1))x79+$WIN_X+$((top + 1))"
    read -r iw ih ix iy < <(extent "$band" -colorspace Gray -threshold 35% -negate)
    note "row $row: number ${iw}x${ih}+${ix}+${iy} beside the row from $top down"
    ((iw > 5 && ih > 10)) || fail "row $row shows no number"
    ((iy > top + 1 && iy + ih < top + 80)) || fail "the number of row $row runs past its row"
}

shoot buttons
check_button "(Re)Start" 2040
check_button "Get Scores" 5640
for row in 1 6; do
    check_row_number "$row"
done

# File > Quit is found by its English access keys; in another language the
# game is ended with the test.
[ "$APP_LANG" = C.UTF-8 ] && quit_app
note "interface font test passed in $APP_LANG"
