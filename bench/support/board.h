#pragma once

#include "board/formmain.h"
#include "game/randomsource.h"
#include "tests/support/scriptedmessagebox.h"

#include <QPoint>

#include <array>
#include <cstddef>
#include <memory>

class QWindow;

namespace pegvault::bench {

using Guess = std::array<PegColor, 4>;

// A shown FormMain played the way a player does it, through the harness the
// tests use (tests/support): QTest mouse events on its QWindow (each of which,
// as QTest does, is followed by processEvents, so the window repaints as it
// would in the event loop), with deferred deletes flushed after every drag
// and click. Every message box is answered at once: OK, or Yes.
class BoardPlayer {
public:
    explicit BoardPlayer(RandomSource& random);
    ~BoardPlayer();
    BoardPlayer(const BoardPlayer&) = delete;
    BoardPlayer& operator=(const BoardPlayer&) = delete;

    FormMain& Window() { return *m_window; }
    const GameState& state() const { return m_window->state(); }
    QWindow* Handle() const;

    QPoint PalettePoint(PegColor color) const;
    /* 1 <= row <= 6, 1 <= position <= 4 */
    QPoint holeCentre(int row, int position) const;
    QPoint ScoreStripPoint() const;

    /* press, three moves, release, then deferred deletes */
    void Drag(QPoint from, QPoint to);
    void FillRow(const Guess& guess);
    void ClickGetScores();
    void ClickStart();

    // How many boxes were shown since the last call; forgets them, so that
    // long runs keep no record.
    std::size_t ForgetBoxes();

    // The secret code, and a guess that scores fewer than four blacks
    // (the code has no doubles at the starting level).
    Guess Code() const;
    Guess WrongGuess(int variant) const;

    // Plays all six rows with wrong guesses: every row scored, the game lost
    // and the code shown.
    void PlayLosingGame();

private:
    testing::ScriptedMessageBox m_boxes;
    std::unique_ptr<FormMain> m_window;
};

} // namespace pegvault::bench
