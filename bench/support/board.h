// A board window for the benchmarks, played as the tests play it.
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

    FormMain& window() { return *m_window; }
    const GameState& state() const { return m_window->state(); }
    QWindow* handle() const;

    QPoint palettePoint(PegColor color) const;
    /* 1 <= row <= 6, 1 <= position <= 4 */
    QPoint holeCentre(int row, int position) const;
    QPoint scoreStripPoint() const;

    /* press, three moves, release, then deferred deletes */
    void drag(QPoint from, QPoint to);
    void fillRow(const Guess& guess);
    void clickGetScores();
    void clickStart();

    // How many boxes were shown since the last call; forgets them, so that
    // long runs keep no record.
    std::size_t forgetBoxes();

    // The secret code, and a guess that scores fewer than four blacks
    // (the code has no doubles at the starting level).
    Guess code() const;
    Guess wrongGuess(int variant) const;

    // Plays all six rows with wrong guesses: every row scored, the game lost
    // and the code shown.
    void playLosingGame();

private:
    testing::ScriptedMessageBox m_boxes;
    std::unique_ptr<FormMain> m_window;
};

} // namespace pegvault::bench
