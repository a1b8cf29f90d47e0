// Tests: Initialize, a new game's set-up.
#include "tests/support/rules.h"

#include <gtest/gtest.h>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

class InitializeTest : public RulesTest {
protected:
    // A game well under way: pegs in three rows, score pegs, the code shown, over.
    void makeMessy()
    {
        state.ColorCount = 7;
        marks.check(LevelEntry::Mnu7Colors1Double);
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= 4; ++p) {
                state.Board(r, p) = BoardCell{"Green", static_cast<std::int16_t>(4 * r + p)};
            }
        }
        state.CurrentRow = 4;
        state.GameOver = true;
        state.BlackPegCount = 5;
        state.WhitePegCount = 3;
        state.LastPegIndex(PegColor::Green) = 16;
        state.LastPegIndex(PegColor::Purple) = 2;
        state.SecretCode = Code{"Green", "Green", "Purple", "Red"};
    }
};

TEST_F(InitializeTest, LeavesAFreshGameWhateverCameBefore)
{
    makeMessy();
    random.script({3, 3, 4, 3, 4, 5}, 7);
    game.Initialize();

    EXPECT_EQ(state.ColorCount, 7) << "the level stays";
    EXPECT_EQ(state.SecretCode, (Code{"Blue", "Blue", "Yellow", "Orange"})) << "drawn under one double";
    EXPECT_FALSE(state.GameOver);
    EXPECT_EQ(state.CurrentRow, 1);
    EXPECT_EQ(state.BlackPegCount, 0);
    EXPECT_EQ(state.WhitePegCount, 0);
    for (const auto& info : PegColors) {
        EXPECT_EQ(state.LastPegIndex(info.color), 0) << info.name;
    }
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            EXPECT_EQ(state.Board(r, p), BoardCell{}) << r << "," << p;
        }
    }
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(InitializeTest, AsksTheWindowInItsOrder)
{
    makeMessy();
    state.ColorCount = 6;
    marks.check(LevelEntry::Mnu6ColorsNoDoubles);
    random.script({1, 2, 3, 4}, 6);
    game.Initialize();

    std::vector<std::string> expected{"RemoveImages"};
    for (int p = 1; p <= 4; ++p) {
        for (int r = 1; r <= 6; ++r) {
            expected.push_back("Italic " + std::to_string(r) + " off");
        }
    }
    expected.insert(expected.end(), {
                                        "Purple hidden",
                                        "Caption  6 Colors\rNo Doubles",
                                        "Template Red 6600,4680",
                                        "Template Green 5880,4080",
                                        "Template Blue 5880,3480",
                                        "Template Yellow 6600,4080",
                                        "Template Orange 5880,4680",
                                        "Template Brown 6600,3480",
                                        "Template Purple 6240,2880",
                                        "Italic 1 on",
                                    });
    EXPECT_EQ(view.calls, expected);
}

TEST_F(InitializeTest, TwoGamesInARowEachDrawAFreshCode)
{
    state.ColorCount = 6;
    random.script({1, 2, 3, 4, 6, 5, 4, 3}, 6);
    game.Initialize();
    EXPECT_EQ(state.SecretCode, (Code{"Red", "Green", "Blue", "Yellow"}));
    game.Initialize();
    EXPECT_EQ(state.SecretCode, (Code{"Brown", "Orange", "Yellow", "Blue"}));
    EXPECT_EQ(random.reseeds, 2);
}

} // namespace
