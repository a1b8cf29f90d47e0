#pragma once

#include "board/formmain.h"
#include "board/forms/messagebox.h"
#include "game/randomsource.h"

#include <QPoint>

#include <array>
#include <memory>
#include <random>

class QWindow;

namespace pegvault::bench {

// Answers every box at once: OK boxes with OK, questions with Yes.
class AnsweringMessageBox : public forms::MessageBox {
public:
    int shown = 0;
    forms::MsgBoxAnswer Show(QWidget* parent, const QString& prompt, forms::MsgBoxStyle style,
                             const QString& title) override;
};

using Guess = std::array<PegColor, 4>;

// A shown FormMain played the way a player does it: QTest mouse events on
// its QWindow (each of which, as QTest does, is followed by processEvents, so
// the window repaints as it would in the event loop), with deferred deletes
// flushed after every drag and click.
class BoardPlayer {
public:
    BoardPlayer(RandomSource& random, forms::MessageBox& boxes);
    ~BoardPlayer();

    FormMain& Window() { return *m_window; }
    const GameState& State() const { return m_window->State(); }
    QWindow* Handle() const;

    /* window pixels of a point given in client-area twips */
    QPoint InWindow(double x, double y) const;
    QPoint PalettePoint(PegColor color) const;
    /* 1 <= row <= 6, 1 <= position <= 4 */
    QPoint HoleCentre(int row, int position) const;
    QPoint ScoreStripPoint() const;

    /* press, three moves, release, then deferred deletes */
    void Drag(QPoint from, QPoint to);
    void FillRow(const Guess& guess);
    void ClickGetScores();
    void ClickStart();

    // The secret code, and a guess that scores fewer than four blacks
    // (the code has no doubles at the starting level).
    Guess Code() const;
    Guess WrongGuess(int variant) const;

    // Plays all six rows with wrong guesses: every row scored, the game lost
    // and the code shown.
    void PlayLosingGame();

private:
    std::unique_ptr<FormMain> m_window;
};

void FlushDeferredDeletes();

// Drops the offscreen platform's "does not support propagateSizeHints()"
// warning, which every window shown on it prints; other messages pass.
void QuietOffscreenWarnings();

} // namespace pegvault::bench
