#pragma once

#include "game/gamestate.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace pegvault {

// Tells a screen reader what has just changed on the board, in words, as one
// message per action of the player: the sentence becomes the description of
// the widget that has the keyboard focus, which screen readers speak at once.
// The window calls it after every change, whether the mouse or a key made it;
// pegs placed and taken out are found by comparing the board with the last
// one told.
class Announcer {
public:
    Announcer(QWidget& window, const GameState& state);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    /* forgets the old board; level as the Level menu names it */
    void newGame(const QString& level);
    /* 1 <= position <= 4, in the current row; told last, as it is then */
    void holeSelected(std::int16_t position);
    void scored(std::int16_t row, std::int16_t black, std::int16_t white);
    void currentRow(std::int16_t row);
    void codeShown();

    // Speaks what has been noted since the last time, if anything.
    void tell();

    static QString scoreText(std::int16_t row, std::int16_t black, std::int16_t white);

private:
    void noteBoardChanges();
    void speak(const QString& message);
    void hush();

    QWidget& m_window;
    const GameState& m_state;
    BoardGrid m_told;
    QStringList m_pending;
    std::int16_t m_selected = 0; // 0: no hole to tell
    QPointer<QWidget> m_speaker;
    QMetaObject::Connection m_focusWatch;
};

} // namespace pegvault
