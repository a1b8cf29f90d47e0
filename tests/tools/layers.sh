#!/usr/bin/env bash
# The rooms include only what lies below them: platform/ nothing of the
# game's own rooms, board/forms/ nothing of the board or above, game/
# nothing of Qt or of any other room.
# Usage: layers.sh SOURCE_DIR
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
cd "$1"
status=0
# forbid ROOM PATTERN WHAT: no file of ROOM includes a header matching PATTERN.
forbid() {
    local found
    found=$(git ls-files "$1/*.cpp" "$1/*.h" | xargs grep -nE "^#include [\"<]($2)" || true)
    if [ -n "$found" ]; then
        echo "layers: $1 includes $3:" >&2
        echo "$found" >&2
        status=1
    fi
}
forbid platform 'game/|board/|access/|desktop/|app/' "a room above it"
forbid board/forms 'board/[a-z]+\.h|access/|desktop/|app/' "the board or a room above it"
forbid game 'Q|board/|access/|desktop/|app/|platform/' "Qt or another room"
[ "$status" -eq 0 ] && echo "layers: each room includes only what lies below it"
exit "$status"
