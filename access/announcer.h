// The announcer: tells a screen reader what has just changed on the board.
#pragma once

#include "game/gamestate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QWidget;

namespace pegvault {

namespace forms {
class Scale;
}

namespace platform {
class ScreenReaderCatchUp;
class NewsCarrier;
} // namespace platform

class BoardNames;
class HoleSpot;

// Tells a screen reader what has just changed on the board, in words, as one
// message per action of the player. The window calls it after every change,
// whether the mouse or a key made it; pegs placed and taken out are found by
// comparing the board with the last one told.
//
// A message is as short as a player can follow: what the action did first,
// then where the selection is if it moved, the row only when play has just
// come to it.
//
// How the message reaches the screen reader depends on what the toolkit
// offers, and is the platform's news carrier's to decide: either way the
// keyboard focus stays where the player put it, and a widget the focus
// comes back to tells no old news.
class Announcer {
public:
    /* surface: the client area, where the holes of the current row are found */
    /* names: what the board's things are called, named again before each message */
    Announcer(QWidget& window, QWidget& surface, const forms::Scale& scale, const GameState& state, BoardNames& names);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    /* forgets the old board; level as the Level menu names it */
    void newGame(const QString& level);
    /* 1 <= position <= 4, in the current row; told first, as it is after the change */
    void holeSelected(std::int16_t position);
    void scored(std::int16_t black, std::int16_t white);
    // Play has come to the next row: the selected hole is told with its row.
    void currentRow();
    void codeShown();

    // A key or button that did nothing says why.
    /* 1 <= position <= 4 */
    void holeTaken(std::int16_t position);
    void rowNotFull();
    void nothingToTakeOut();
    void colorNotInPlay();
    void gameOver();

    // Speaks what has been noted since the last time, if anything.
    void sendPendingNews();
    // What a message box with this text is to say besides what a screen
    // reader reads of it anyway: what has been noted since the last time,
    // which is then not told again, and the text where it is not read.
    QString takeMessageBoxDescription(const QString& text);
    // The message last spoken, as the player hears it, and how many have
    // been spoken.
    const QString& lastTold() const { return m_lastTold; }
    std::size_t toldCount() const { return m_toldCount; }

    /* the objects a screen reader finds at the hole of the current row */
    QList<QWidget*> holeSpots(std::int16_t position) const;

    // A scored row as it is read on the board, and as it is told the
    // moment it is scored, when its row goes without saying.
    static QString scoreText(std::int16_t row, std::int16_t black, std::int16_t white);
    static QString scoreNews(std::int16_t black, std::int16_t white);

private:
    void noteBoardChanges();
    // The board's changes and everything noted since the last time, in one
    // message, which is then no longer pending.
    QString takeNews();
    // The news first, then the selected hole where that is news too.
    QString message(const QString& news) const;
    void forgetNews();
    /* 1 <= row <= 6, 1 <= position <= 4 */
    QString placeText(std::int16_t row, std::int16_t position) const;
    /* 1 <= position <= 4, in the current row; withRow when play has just come to it */
    QString holeText(std::int16_t position, bool withRow) const;
    static QString joined(const QStringList& sentences);
    void nameHoles();

    const GameState& m_state;
    BoardNames& m_names;
    BoardGrid m_told;
    QStringList m_pending;
    std::int16_t m_selected = 1;
    bool m_holeNews = false;        // the selected hole is news
    bool m_rowNews = false;         // and so is its row
    bool m_gameOverNews = false;    // a key was refused for the game is over
    bool m_selectedChanged = false; // the selected hole's peg went in or out
    QString m_lastTold;
    std::size_t m_toldCount = 0;
    std::array<HoleSpot*, PositionCount> m_spots{};
    std::unique_ptr<platform::NewsCarrier> m_carrier;
    std::unique_ptr<platform::ScreenReaderCatchUp> m_catchUp;
};

} // namespace pegvault
