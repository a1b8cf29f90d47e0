// What the board window tells whoever follows the game beside the player's eye.
#pragma once

#include <QString>

#include <cstdint>

namespace pegvault {

// Whoever follows the game beside the player's eye (the keyboard and the
// screen reader): the window tells it each change once the change is made,
// and asks it what a message box is to say besides its text. Alone, the
// window tells nobody, and this does nothing.
class BoardListener {
public:
    BoardListener() = default;
    virtual ~BoardListener() = default;
    BoardListener(const BoardListener&) = delete;
    BoardListener& operator=(const BoardListener&) = delete;

    /* after the new game is set up; level as the Level menu names it */
    virtual void newGame(const QString& /*level*/) {}
    /* every peg and score picture is gone */
    virtual void boardCleared() {}
    /* 1 <= row <= 6, its score drawn */
    virtual void scored(std::int16_t /*row*/, std::int16_t /*black*/, std::int16_t /*white*/) {}
    /* 1 <= row <= 6 */
    virtual void currentRow(std::int16_t /*row*/) {}
    virtual void codeShown() {}
    // The mouse has taken a peg, and holds it.
    virtual void dragBegun() {}
    // A button or menu entry that did nothing.
    virtual void gameOver() {}
    virtual void rowNotFull() {}
    // The player's action is over: what it changed may be told.
    virtual void actionFinished() {}
    // What a message box with this text is to say besides its title and
    // text; what it says is then no longer to be told.
    virtual QString takeMessageBoxDescription(const QString& /*text*/) { return {}; }
};

} // namespace pegvault
