// The game's rules: a new game, Get Scores and Peep Code.
#pragma once

#include "gamestate.h"
#include "level.h"
#include "randomsource.h"
#include "view.h"

namespace pegvault {

// The rules of one game, played on a GameState that the window owns.
//
// 1. Initialize starts a game at the level of the marks: a fresh random
//    seed, the board and its images cleared, a new SecretCode under the
//    level's rule on doubles, the palette at home, row 1 current and italic.
// 2. The window lets the player fill the four holes of CurrentRow.
// 3. scoreCurrentRow scores a full row, draws its score pegs, and then either wins
//    (code shown, then "Yes! You're a winner!"), loses after row 6 (message,
//    then code shown), or moves the italic label on to the next row.
// 4. peepCode gives the game up after a Yes: the code is shown and it is lost.
// 5. Once GameOver is set, nothing but a new Initialize changes the game.
class Game {
public:
    Game(GameState& state, View& view, RandomSource& random, const LevelMarks& marks);

    void Initialize();
    void CreateCode();
    void scoreCurrentRow();
    void peepCode();
    /* every hole of the current row has a peg */
    bool rowIsFull() const;

private:
    /* 1 <= ColorCount <= 7 */
    std::int16_t drawColorNumber();

    GameState& m_state;
    View& m_view;
    RandomSource& m_random;
    const LevelMarks& m_marks;
};

} // namespace pegvault
