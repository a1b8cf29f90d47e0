// Play by keys and by ear over the board window: the window's listener.
#pragma once

#include "board/boardlistener.h"
#include "game/gamestate.h"

#include <QList>
#include <QRect>

#include <array>
#include <memory>

class QWidget;

namespace pegvault {

namespace forms {
class FocusFrame;
} // namespace forms

class Announcer;
class BoardKeys;
class BoardNames;
class FormMain;
class ScoreReadout;

// Play by keys and by ear over the board window: the board keys with the
// frame of the selected hole, the announcer, and what a screen reader finds
// on the board (the board read row by row, the holes of the current row,
// each row's score). It follows the window from its controls' making to its
// end; the window knows it only as its listener.
class BoardAccess : public BoardListener {
public:
    // FormMain's listener factory: the window's listener.
    static std::unique_ptr<BoardListener> create(FormMain& window);

    explicit BoardAccess(FormMain& window);
    ~BoardAccess() override;

    const BoardKeys& keys() const { return *m_keys; }
    const Announcer& announcer() const { return *m_announcer; }
    /* 1 <= row <= 6; nullptr until the row is scored */
    ScoreReadout* scoreReadout(int row) { return m_scores.at(row - 1); }
    forms::FocusFrame& holeFrame() { return *m_frame; }

    void newGame(const QString& level) override;
    void boardCleared() override;
    void scored(std::int16_t row, std::int16_t black, std::int16_t white) override;
    void currentRow(std::int16_t row) override;
    void codeShown() override;
    void gameOver() override;
    void rowNotFull() override;
    void dragBegun() override;
    void actionFinished() override;
    QString takeMessageBoxDescription(const QString& text) override;

private:
    QList<QWidget*> accessibleOrder() const;
    /* 1 <= row <= 6 */
    QList<QWidget*> rowHoles(int row) const;
    // The band a control of the board is read across, if it is one of a row.
    QRect readingLine(const QWidget& part) const;

    FormMain& m_window;
    forms::FocusFrame* m_frame;
    std::unique_ptr<BoardNames> m_names;
    std::unique_ptr<Announcer> m_announcer;
    std::unique_ptr<BoardKeys> m_keys;
    std::array<ScoreReadout*, RowCount> m_scores{};
};

} // namespace pegvault
