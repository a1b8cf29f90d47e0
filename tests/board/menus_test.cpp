// Tests: the Level menu with its question, Quit and Peep Code.
#include "tests/support/window.h"

using namespace pegvault;
using namespace pegvault::testing;

namespace {

const std::string RestartQuestion = "Restart game?";

class LevelMenu : public WindowTest {
protected:
    void choose(LevelEntry entry, MsgBoxResult answer, const std::vector<int>& code = {})
    {
        boxes.answers.push_back(answer);
        random.script(code, levelColorCount(entry));
        pegvault::testing::choose(window->menuEntry(entry));
    }

    std::vector<std::string> checkedEntries() const
    {
        std::vector<std::string> checked;
        for (const LevelEntry entry : LevelEntries) {
            if (window->menuEntry(entry).Checked()) {
                checked.push_back(window->menuEntry(entry).objectName().toStdString());
            }
        }
        return checked;
    }
};

TEST_F(LevelMenu, StartsAtSixColoursNoDoubles)
{
    EXPECT_EQ(state().ColorCount, 6);
    EXPECT_EQ(state().SecretCode, (Code{"Red", "Green", "Blue", "Yellow"}));
    EXPECT_EQ(state().CurrentRow, 1);
    EXPECT_EQ(window->levelCaptionLabel().Caption().toStdString(), " 6 Colors\rNo Doubles");
    EXPECT_EQ(checkedEntries(), std::vector<std::string>{"Mnu6ColorsNoDoubles"});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LevelMenu, AnsweredNoChangesNothing)
{
    fillRow({PegColor::Red, PegColor::Green});
    const GameState before = state();
    // Another entry, and the one already checked, which a No must leave checked.
    for (const LevelEntry entry : {LevelEntry::Mnu7ColorsMoreDoubles, LevelEntry::Mnu6ColorsNoDoubles}) {
        SCOPED_TRACE(window->menuEntry(entry).objectName().toStdString());
        boxes.shown.clear();
        choose(entry, MsgBoxResult::No);

        ASSERT_EQ(boxes.shown.size(), 1U);
        EXPECT_EQ(boxes.shown[0].prompt, RestartQuestion);
        EXPECT_EQ(boxes.shown[0].title, "PegVault");
        EXPECT_EQ(boxes.shown[0].style, MsgBoxButtons::YesNo);
        EXPECT_EQ(checkedEntries(), std::vector<std::string>{"Mnu6ColorsNoDoubles"})
            << "choosing does not move the mark";
        EXPECT_EQ(state().ColorCount, 6);
        EXPECT_EQ(state().SecretCode, before.SecretCode);
        EXPECT_EQ(state().Board(1, 1), before.Board(1, 1));
        EXPECT_EQ(state().Board(1, 2), before.Board(1, 2));
        EXPECT_NE(pegAt(PegColor::Red, 1), nullptr);
        EXPECT_FALSE(loadedPeg(PegColor::Purple, 0).isVisible());
        EXPECT_EQ(window->levelCaptionLabel().Caption().toStdString(), " 6 Colors\rNo Doubles");
        EXPECT_EQ(random.reseeds, 1) << "no new game";
    }
}

TEST_F(LevelMenu, AnsweredYesRestartsAtTheChosenLevel)
{
    struct Step {
        LevelEntry entry;
        std::vector<int> code;
        std::string caption;
        Code secret;
    };
    const std::vector<Step> steps{
        {LevelEntry::Mnu7Colors1Double,
         {7, 7, 7, 1, 2},
         " 7 Colors\rOne Double\rAllowed",
         {"Purple", "Purple", "Red", "Green"}},
        {LevelEntry::Mnu7ColorsNoDoubles,
         {7, 6, 5, 4},
         " 7 Colors\rNo Doubles",
         {"Purple", "Brown", "Orange", "Yellow"}},
        {LevelEntry::Mnu6ColorsMoreDoubles,
         {6, 6, 6, 6},
         " 6 Colors\rMore Doubles\rAllowed",
         {"Brown", "Brown", "Brown", "Brown"}},
        {LevelEntry::Mnu6ColorsMoreDoubles,
         {1, 1, 2, 2},
         " 6 Colors\rMore Doubles\rAllowed",
         {"Red", "Red", "Green", "Green"}}, // the same entry again
        {LevelEntry::Mnu6Colors1Double,
         {3, 3, 4, 5},
         " 6 Colors\rOne Double\rAllowed",
         {"Blue", "Blue", "Yellow", "Orange"}},
        {LevelEntry::Mnu7ColorsMoreDoubles,
         {7, 7, 7, 7},
         " 7 Colors\rMore Doubles\rAllowed",
         {"Purple", "Purple", "Purple", "Purple"}},
        {LevelEntry::Mnu6ColorsNoDoubles, {1, 2, 3, 4}, " 6 Colors\rNo Doubles", {"Red", "Green", "Blue", "Yellow"}},
    };
    for (const auto& [entry, code, caption, secret] : steps) {
        SCOPED_TRACE(caption);
        fillRow({PegColor::Red, PegColor::Orange});
        choose(entry, MsgBoxResult::Yes, code);
        EXPECT_EQ(checkedEntries(), std::vector<std::string>{window->menuEntry(entry).objectName().toStdString()});
        EXPECT_EQ(state().ColorCount, levelColorCount(entry));
        EXPECT_EQ(window->levelCaptionLabel().Caption().toStdString(), caption);
        EXPECT_EQ(state().SecretCode, secret);
        EXPECT_EQ(loadedPeg(PegColor::Purple, 0).isVisible(), state().ColorCount == 7);
        EXPECT_EQ(state().Board(1, 1), BoardCell{});
        EXPECT_EQ(allImages().size(), 9U) << "only the nine templates are left";
        EXPECT_TRUE(random.values.empty());
    }
}

TEST_F(LevelMenu, PurplePegsGoWithASixColourLevelAndComeBackWithSeven)
{
    choose(LevelEntry::Mnu7ColorsNoDoubles, MsgBoxResult::Yes, {7, 1, 2, 3});
    fillRow({PegColor::Purple, PegColor::Purple});
    ASSERT_EQ(state().Board(1, 1).Color, "Purple");
    ASSERT_EQ(state().Board(1, 2).Color, "Purple");

    choose(LevelEntry::Mnu6ColorsNoDoubles, MsgBoxResult::Yes, {1, 2, 3, 4});
    EXPECT_FALSE(loadedPeg(PegColor::Purple, 0).isVisible());
    EXPECT_EQ(pegAt(PegColor::Purple, 1), nullptr);
    dragFromPalette(PegColor::Purple, holeCentre(1, 1));
    EXPECT_EQ(state().Board(1, 1), BoardCell{}) << "no purple peg can be taken";
    EXPECT_EQ(state().LastPegIndex(PegColor::Purple), 0);

    choose(LevelEntry::Mnu7ColorsMoreDoubles, MsgBoxResult::Yes, {1, 2, 3, 4});
    EXPECT_TRUE(loadedPeg(PegColor::Purple, 0).isVisible());
}

TEST_F(LevelMenu, RestartDrawsANewCodeWithoutAskingAndKeepsTheLevel)
{
    choose(LevelEntry::Mnu7Colors1Double, MsgBoxResult::Yes, {1, 2, 3, 4});
    boxes.shown.clear();
    fillRow({PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Brown});
    clickButton(window->getScoresButton());
    ASSERT_EQ(state().CurrentRow, 2);

    random.script({5, 5, 5, 6, 7}, 7);
    clickButton(window->startButton());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(state().SecretCode, (Code{"Orange", "Orange", "Brown", "Purple"}));
    EXPECT_EQ(state().ColorCount, 7);
    EXPECT_EQ(checkedEntries(), std::vector<std::string>{"Mnu7Colors1Double"});
    EXPECT_EQ(state().CurrentRow, 1);
    EXPECT_TRUE(window->rowLabel(1).FontItalic());
    EXPECT_FALSE(window->rowLabel(2).FontItalic());
    EXPECT_EQ(allImages().size(), 9U);
}

TEST_F(LevelMenu, ANewGameAfterTheEndIsPlayable)
{
    fillRow({PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Yellow});
    clickButton(window->getScoresButton());
    ASSERT_TRUE(state().GameOver);

    choose(LevelEntry::Mnu6ColorsNoDoubles, MsgBoxResult::Yes, {4, 3, 2, 1});
    EXPECT_FALSE(state().GameOver);
    dragFromPalette(PegColor::Red, holeCentre(1, 3));
    EXPECT_EQ(state().Board(1, 3), (BoardCell{"Red", 1}));
}

} // namespace
