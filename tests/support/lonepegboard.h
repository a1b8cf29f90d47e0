// Test harness: a peg board without its window.
#pragma once

#include "board/forms/dragcontroller.h"
#include "board/forms/twips.h"
#include "board/pegboard.h"
#include "game/gamestate.h"
#include "game/level.h"

#include <QWidget>

namespace pegvault::testing {

// A peg board on a bare surface, without the window around it: a game of
// the first level, with row 1 current and the code set before the board is
// made.
struct LonePegBoard {
    explicit LonePegBoard(const Code& secret)
        : state(rowOneWith(secret))
    {
    }

    forms::Scale scale;
    QWidget surface;
    forms::DragController drag{&surface, scale};
    GameState state;
    PegBoard board{&surface, scale, state, drag};

private:
    static GameState rowOneWith(const Code& secret)
    {
        GameState started;
        started.ColorCount = FirstLevelColorCount;
        started.CurrentRow = 1;
        started.SecretCode = secret;
        return started;
    }
};

} // namespace pegvault::testing
