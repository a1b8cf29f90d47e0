// The soak: a real window played at random, checked after every event.
#include "tests/soak/soakdriver.h"

#include "board/formmain.h"
#include "tests/soak/eventcheck.h"
#include "tests/soak/gesturegenerator.h"
#include "tests/support/fakes.h"
#include "tests/support/gestures.h"
#include "tests/support/quietwarnings.h"
#include "tests/support/scriptedmessagebox.h"

#include <deque>
#include <utility>

namespace pegvault::soak {

namespace {

constexpr std::size_t RecentKept = 16;
constexpr std::uint64_t CodeSeedMix = 0x9E3779B97F4A7C15ULL;

} // namespace

// One event after another from the generator, each checked as soon as it is
// done; the first fault ends the run.
class Soak::Player {
public:
    Player(std::uint64_t seed, Trace trace)
        : m_seed(seed),
          m_codes(seed ^ CodeSeedMix),
          m_trace(std::move(trace)),
          m_window(testing::openWindow(m_codes, m_boxes))
    {
        if (!m_window) {
            m_violation = Violation{m_seed, 0, "the window was never exposed", {}};
            return;
        }
        m_check = std::make_unique<EventCheck>(*m_window, m_boxes, m_totals);
        m_totals.gamesStarted = 1;
        m_gestures = std::make_unique<GestureGenerator>(*m_window, m_boxes, seed);
    }

    ~Player()
    {
        m_gestures.reset();
        testing::closeWindow(m_window);
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::optional<Violation> run(std::int64_t events)
    {
        const std::int64_t end = m_totals.events + events;
        while (!m_violation && m_totals.events < end) {
            step();
        }
        return m_violation;
    }

    const Totals& counts() const { return m_totals; }

private:
    void step()
    {
        Gesture gesture = m_gestures->next();
        ++m_totals.events;
        if (m_trace) {
            m_trace(m_totals.events, gesture.description);
        }
        m_recent.push_back(gesture.description);
        if (m_recent.size() > RecentKept) {
            m_recent.pop_front();
        }
        m_check->before();
        gesture.perform();
        m_boxes.answers.clear();
        testing::flushDeferredDeletes();
        const std::int64_t started = m_totals.gamesStarted;
        std::string fault = m_check->after(gesture);
        if (m_totals.gamesStarted != started) {
            m_gestures->newGame();
        }
        if (!fault.empty()) {
            m_violation = Violation{m_seed, m_totals.events, std::move(fault), {m_recent.begin(), m_recent.end()}};
        }
    }

    std::uint64_t m_seed;
    testing::SeededRandom m_codes;
    Trace m_trace;
    testing::QuietWarnings m_quiet{{testing::OutsideTargetWindow}};
    testing::ScriptedMessageBox m_boxes;
    std::unique_ptr<FormMain> m_window;
    Totals m_totals;
    std::unique_ptr<EventCheck> m_check;
    std::unique_ptr<GestureGenerator> m_gestures;
    std::optional<Violation> m_violation;
    std::deque<std::string> m_recent;
};

Soak::Soak(std::uint64_t seed, Trace trace)
    : m_player(std::make_unique<Player>(seed, std::move(trace)))
{
}

Soak::~Soak() = default;

std::optional<Violation> Soak::run(std::int64_t events) { return m_player->run(events); }

const Totals& Soak::counts() const { return m_player->counts(); }

std::string describe(const Violation& violation)
{
    std::string text = "seed " + std::to_string(violation.seed) + ", event " + std::to_string(violation.event) + ": " +
                       violation.what + "\nlast events:";
    std::int64_t number = violation.event - std::int64_t(violation.recent.size());
    for (const std::string& event : violation.recent) {
        text += "\n  " + std::to_string(++number) + " " + event;
    }
    return text;
}

std::string summary(std::uint64_t seed, const Totals& totals)
{
    return "seed " + std::to_string(seed) + ": " + std::to_string(totals.events) + " events, " +
           std::to_string(totals.gamesStarted) + " games started, " + std::to_string(totals.rowsScored) +
           " rows scored, " + std::to_string(totals.wins) + " wins, " + std::to_string(totals.losses) + " losses, " +
           std::to_string(totals.peeks) + " peeks";
}

} // namespace pegvault::soak
