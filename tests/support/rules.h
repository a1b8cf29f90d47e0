// Test harness: the rules on their own.
#pragma once

#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace pegvault::testing {

// The rules on their own: a game state, a recording view, scripted draws and
// the level marks held as a value.
class RulesTest : public ::testing::Test {
protected:
    GameState state;
    RecordingView view;
    ScriptedRandom random;
    CheckedEntry marks;
    Game game{state, view, random, marks};
};

} // namespace pegvault::testing
