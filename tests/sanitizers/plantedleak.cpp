// A program with a leak of the game's own: a game record made in the game's
// namespace and dropped. The sanitized test run must report it, whatever
// its suppressions let through of the libraries the game does not own.

#include "game/gamestate.h"

namespace pegvault {

// Out of line, so that the record is made in a frame of the game's own.
[[gnu::noinline]] GameState* startAGameAndForgetIt() { return new GameState; }

} // namespace pegvault

namespace {

pegvault::GameState* volatile held = nullptr;

} // namespace

int main()
{
    held = pegvault::startAGameAndForgetIt();
    held = nullptr;
    return 0;
}
