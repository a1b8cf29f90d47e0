// Test harness: the check that the board's pictures agree with the game's record.
#pragma once

#include <string>
#include <vector>

namespace pegvault {
class FormMain;
namespace forms {
class ImageControl;
}
} // namespace pegvault

namespace pegvault::testing {

// What must hold after every step of play, between the recorded board and
// the pegs on the window: each recorded peg is loaded, shown, and stands in
// its hole; no element is loaded beyond its colour's LastPegIndex; the score
// pegs loaded are those counted. Returns what is wrong, one line each; empty
// when all holds.
std::vector<std::string> boardFaults(FormMain& window);

// Whether a peg stands shown in each of the row's four holes, as a player
// sees it, whatever the recorded board says.
bool rowFilledOnWindow(FormMain& window, int row);

// "Red#2", or "Black#1" for a score peg (which carries no Tag).
std::string imageName(FormMain& window, const forms::ImageControl& image);

} // namespace pegvault::testing
