// The soak: what must hold after every event.
#pragma once

#include "game/gamestate.h"
#include "tests/soak/gesturegenerator.h"
#include "tests/soak/soakdriver.h"

#include <string>

namespace pegvault::soak {

// What must hold after every single event on the board window: the board
// check, one Level mark that agrees with the colours, the italic row label,
// the Purple palette peg, and what the event itself may have done (a restart,
// a scored row, a peek, or nothing once the game is over). Counts the games,
// rows, wins, losses and peeks it sees into `totals`.
class EventCheck {
public:
    EventCheck(FormMain& window, testing::ScriptedMessageBox& boxes, Totals& totals);

    // Notes the window just before an event.
    void before();
    // What went wrong with the event just done; "" when nothing.
    std::string after(const Gesture& gesture);

private:
    struct Snapshot {
        bool gameOver = false;
        std::int16_t row = 0;
        bool rowFilled = false;
        BoardGrid board;
        ColorCounters last;
        std::int16_t black = 0;
        std::int16_t white = 0;
        int startClicks = 0;
        int scoreClicks = 0;
    };

    std::string checkRestart();
    std::string checkFrozen(const Gesture& gesture);
    std::string checkScored();
    std::string checkCodeShown();

    FormMain& m_window;
    testing::ScriptedMessageBox& m_boxes;
    Totals& m_totals;
    Snapshot m_before;
    int m_startClicks = 0;
    int m_scoreClicks = 0;
};

} // namespace pegvault::soak
