// The board's pegs: the palette, drag and drop, score pegs and the code.
#pragma once

#include "board/forms/dragcontroller.h"
#include "board/forms/imagearray.h"
#include "board/forms/twips.h"
#include "board/pegartwork.h"
#include "game/gamestate.h"

#include <QList>

#include <array>
#include <memory>
#include <optional>

class QWidget;

namespace pegvault {

// What a drop did with the peg dropped.
enum class DropResult {
    Placed,         // into an empty hole of the current row
    HoleTaken,      // onto a hole of the current row that has a peg: the dropped peg goes
    Refused,        // anywhere else: a peg of the current row or the palette goes, one of a scored row stays
    GameOver,       // the game is over: nothing moves
    ColorNotInPlay, // a new peg by key, of a colour beyond the level's: none is made
};

// What taking a peg out of a hole of the current row did.
enum class TakeOutResult {
    TakenOut,  // the peg is gone
    HoleEmpty, // there was none: nothing changed
    GameOver,  // the game is over: nothing changed
};

// The pegs on the window: the seven colour arrays (element 0 is the palette
// peg), the two score-peg arrays, and what the game does with them.
class PegBoard {
public:
    PegBoard(QWidget* surface, const forms::Scale& scale, GameState& state, forms::DragController& drag,
             PegMarks marks = PegMarks::Plain);
    ~PegBoard();
    PegBoard(const PegBoard&) = delete;
    PegBoard& operator=(const PegBoard&) = delete;

    forms::ImageArray& images(PegColor color) { return *m_colors.at(static_cast<std::size_t>(color) - 1); }
    forms::ImageArray& Black() { return m_black; }
    forms::ImageArray& White() { return m_white; }

    /* any element of the colour's array, 0 being the palette peg */
    void Peg_MouseDown(PegColor color, std::int16_t Index);
    /* X, Y in window twips */
    DropResult DragDropRoutine(forms::ImageControl& Source, float X, float Y);
    // The keyboard's way to the same drops: a new peg of the colour dropped on
    // the centre of a hole of the current row, or a peg of the current row
    // dropped off the board. Both do nothing once the game is over; a new
    // peg is made only of a colour in play, and refused when its colour has
    // run out of element numbers.
    /* 1 <= position <= 4 */
    DropResult dropNewPeg(PegColor color, std::int16_t position);
    /* 1 <= position <= 4 */
    TakeOutResult dropOffBoard(std::int16_t position);
    /* 1 <= X <= 4; Y a row, possibly with a fraction */
    void PutImage(forms::ImageControl& C, std::int16_t X, float Y);
    void RemoveImages();
    /* 1 <= Row <= 6; false, and nothing drawn, when Black + White > 4 */
    bool PutScore(std::int16_t Row, std::int16_t Black, std::int16_t White);
    void PrintCode();

    /* 1 <= row <= 6: the score pegs drawn beside the row, black ones first */
    const QList<forms::ImageControl*>& rowScorePegs(int row) const { return m_rowScorePegs.at(row - 1); }
    /* the pegs of the code shown above the board, from the left */
    const QList<forms::ImageControl*>& revealedPegs() const { return m_revealed; }

private:
    // Loads the colour's next element at its palette place, shown; none once
    // the colour has used up the element numbers up to `highest`.
    forms::ImageControl* newPeg(PegColor color, std::int16_t highest);
    // A drag that ends with no drop: a peg on no hole is taken back, a peg in
    // a hole stays there.
    void dragAbandoned(forms::ImageControl& Source);
    static void unloadAll(forms::ImageArray& array, std::int16_t& count);

    GameState& m_state;
    forms::DragController& m_drag;
    std::array<std::unique_ptr<forms::ImageArray>, ColorTotal> m_colors;
    forms::ImageArray m_black;
    forms::ImageArray m_white;
    std::array<QList<forms::ImageControl*>, RowCount> m_rowScorePegs;
    QList<forms::ImageControl*> m_revealed;
};

} // namespace pegvault
