// The soak: random events as a player would make them.
#pragma once

#include "game/level.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QPushButton;
class QWidget;
class QWindow;

namespace pegvault {
class FormMain;
struct GameState;
namespace forms {
class ImageControl;
}
namespace testing {
class ScriptedMessageBox;
}
} // namespace pegvault

namespace pegvault::soak {

// One event for the window, chosen but not yet done.
struct Gesture {
    enum class Kind { Mouse, Key, Level, Peep };
    Kind kind = Kind::Mouse;
    std::string description;
    std::function<void()> perform;
    LevelEntry chosen = LevelEntry::Mnu6ColorsNoDoubles; // for Level
    bool answeredYes = false;                            // for Level and Peep
};

const char* entryName(LevelEntry entry);

// Chooses random events for a board window as a player of some skill and
// purpose would make them: drags (pressed, moved, let go one event at a
// time, with the odd key or menu choice between), button clicks, keys, Level
// entries and Peep Code with their answers scripted. All drawn from `seed`.
class GestureGenerator {
public:
    GestureGenerator(FormMain& window, testing::ScriptedMessageBox& boxes, std::uint64_t seed);
    ~GestureGenerator();
    GestureGenerator(const GestureGenerator&) = delete;
    GestureGenerator& operator=(const GestureGenerator&) = delete;

    // The next event, chosen from the window as it is now.
    Gesture next();

    // A new game began: the player takes a new skill and purpose.
    void newGame();

private:
    std::uint64_t below(std::uint64_t n) { return m_choices() % n; }
    int between(int low, int high) { return low + int(below(std::uint64_t(high - low) + 1)); }
    bool chance(double p) { return double(m_choices() >> 11) * 0x1.0p-53 < p; }
    template <class T> T pick(const std::vector<T>& items) { return items.at(below(items.size())); }

    const GameState& state() const;
    QWindow* handle() const;
    QPoint inClientTwips(double x, double y) const;
    QPoint holeCentre(int row, int position) const;
    QPoint somewhereIn(const QWidget& widget, int margin = 0);
    QPoint jitter(QPoint p, int by);
    std::vector<forms::ImageControl*> visibleImages() const;
    QPoint outside();
    QPoint anyDropPoint();
    std::string whatIsAt(QPoint inWindow) const;

    Gesture press();
    Gesture move();
    Gesture release();
    Gesture interrupt();
    Gesture click(QPushButton& button, const char* name);
    Gesture chooseLevel();
    Gesture peep();
    Gesture keys();

    FormMain& m_window;
    testing::ScriptedMessageBox& m_boxes;
    std::mt19937_64 m_choices;
    double m_skill = 0;
    double m_purpose = 0;
    Qt::MouseButton m_held = Qt::NoButton;
    int m_movesLeft = 0;
    QPoint m_from;
    std::optional<QPoint> m_target;
};

} // namespace pegvault::soak
