// The soak: a real window played at random, checked after every event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pegvault::soak {

inline constexpr std::uint64_t DefaultSeed = 1789;

struct Totals {
    std::int64_t events = 0;
    std::int64_t gamesStarted = 0; // the first game counts
    std::int64_t rowsScored = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0; // after the sixth row
    std::int64_t peeks = 0;  // games given up through Peep Code
};

struct Violation {
    std::uint64_t seed = 0;
    std::int64_t event = 0; // 1-based number of the event after which it broke
    std::string what;
    std::vector<std::string> recent; // the last events, oldest first, the failing one last
};

std::string describe(const Violation& violation);
std::string summary(std::uint64_t seed, const Totals& totals);

// Plays a real board window on the current platform with random mouse
// gestures, button clicks, keys and menu choices, all drawn from `seed`, and
// checks the board after every single event. Needs a QApplication.
class Soak {
public:
    using Trace = std::function<void(std::int64_t event, const std::string& description)>;

    explicit Soak(std::uint64_t seed, Trace trace = {});
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // Runs `events` further events, or fewer if an invariant breaks.
    std::optional<Violation> run(std::int64_t events);
    const Totals& counts() const;

private:
    class Player;
    std::unique_ptr<Player> m_player;
};

} // namespace pegvault::soak
