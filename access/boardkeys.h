// The board's keys: pegs placed, selected and taken out without a mouse.
#pragma once

#include "game/gamestate.h"

#include <QObject>

class QAbstractButton;
class QKeyEvent;

namespace pegvault {

namespace forms {
class DragController;
class FocusFrame;
} // namespace forms

class Announcer;
class PegBoard;

// Play by keyboard, whichever button has the focus: a colour number puts a
// new peg into the selected hole of the current row, Left and Right select
// a hole, Backspace and Delete take a peg out, Return and Enter press the
// focused button. The selected hole wears a focus frame from the first key
// of a game on; a game played with the mouse alone shows none.
//
// A key that does something while the mouse carries a peg first ends that
// drag as a modal box does (a peg of a hole stays there, a new peg goes back)
// and then does it; a key that does nothing leaves the drag alone.
class BoardKeys : public QObject {
    Q_OBJECT

public:
    BoardKeys(const GameState& state, PegBoard& pegs, forms::DragController& drag, Announcer& announcer,
              forms::FocusFrame& frame);

    // The keys work while either button has the focus; the focus stays on
    // the buttons.
    void watch(QAbstractButton& getScores, QAbstractButton& start);

    /* 1..4, in the current row */
    std::int16_t selected() const { return m_selected; }

    // Hole 1 of the current row; on a new game the frame also goes until
    // the next key.
    void selectFirstHole();
    void newGame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /* the board's keys for the level, the focused button's, the focus keys, Escape */
    bool keyDoesSomething(const QKeyEvent& key) const;
    static bool pressesButton(int key);
    bool press(QObject* watched, const QKeyEvent& key);
    bool release(QObject* watched, const QKeyEvent& key);
    bool handleBoardKey(const QKeyEvent& key);
    void select(std::int16_t position);
    void putPeg(int number);
    void takeOut(bool backspace);
    /* 1 <= position <= 4, in the current row */
    bool holeFilled(std::int16_t position) const;
    void showFrame();

    const GameState& m_state;
    PegBoard& m_pegs;
    forms::DragController& m_drag;
    Announcer& m_announcer;
    forms::FocusFrame& m_frame;
    QObject* m_pressed = nullptr; // by the key that is down
    std::int16_t m_selected = 1;
};

} // namespace pegvault
