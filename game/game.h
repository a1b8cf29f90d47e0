// The game's rules: a new game, Get Scores and Peep Code.
#pragma once

#include "gamestate.h"
#include "level.h"
#include "randomsource.h"
#include "view.h"

namespace pegvault {

// What a press of Get Scores did.
enum class ScoreResult {
    NextRow,    // the row was scored and play moved on to the next one
    Won,        // the row was scored and won: the code shown, then the message
    Lost,       // the sixth row was scored and lost: the message, then the code shown
    RowNotFull, // a hole of the current row is empty: nothing changed
    GameOver,   // the game was already won or lost: nothing changed
};

// What a press of Peep Code did.
enum class PeepResult {
    CodeShown, // answered Yes: the game is lost and the code shown
    Declined,  // answered No: the game goes on as it was
    GameOver,  // the game was already won or lost: nothing asked, nothing changed
};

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
// Both commands answer what they did, so that the window can say why one did
// nothing.
class Game {
public:
    Game(GameState& state, View& view, RandomSource& random, const LevelMarks& marks);

    void Initialize();
    void CreateCode();
    ScoreResult scoreCurrentRow();
    PeepResult peepCode();

private:
    /* every hole of the current row has a peg */
    bool rowIsFull() const;
    /* 1 <= ColorCount <= 7 */
    std::int16_t drawColorNumber();

    GameState& m_state;
    View& m_view;
    RandomSource& m_random;
    const LevelMarks& m_marks;
};

} // namespace pegvault
