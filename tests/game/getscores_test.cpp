// Tests: Get Scores, the end of a game, and Peep Code.
#include "tests/support/rules.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace pegvault;
using namespace pegvault::testing;

namespace pegvault {

void PrintTo(ScoreResult result, std::ostream* out)
{
    constexpr std::array names{"NextRow", "Won", "Lost", "RowNotFull", "GameOver"};
    *out << names.at(static_cast<std::size_t>(result));
}

void PrintTo(PeepResult result, std::ostream* out)
{
    constexpr std::array names{"CodeShown", "Declined", "GameOver"};
    *out << names.at(static_cast<std::size_t>(result));
}

} // namespace pegvault

namespace {

const std::string Win = "MsgBox PegVault OK Yes! You're a winner!";
const std::string LossAfterRow6 = "MsgBox PegVault OK Sorry... You lose!\rClick OK to watch the code";
const std::string PeepQuestion =
    "MsgBox PegVault YesNo Do you realy want to cheat and watch the code?\rYou will lose this game!";
const std::string Lost = "MsgBox PegVault OK Sorry... You lose!";

class GetScoresTest : public RulesTest {
protected:
    void SetUp() override
    {
        state.ColorCount = 6;
        random.script({1, 2, 3, 4}, 6); // Red Green Blue Yellow
        game.Initialize();
        view.calls.clear();
    }

    void place(const Code& guess)
    {
        for (int p = 1; p <= 4; ++p) {
            state.Board(state.CurrentRow, p) = BoardCell{guess(p), static_cast<std::int16_t>(state.CurrentRow)};
        }
    }

    void playMissRows(int rows)
    {
        for (int i = 0; i < rows; ++i) {
            place({"Orange", "Orange", "Brown", "Red"});
            game.scoreCurrentRow();
        }
        view.calls.clear();
    }
};

TEST_F(GetScoresTest, IncompleteRowDoesNothing)
{
    struct Gap {
        int hole;      // the one hole left empty
        BoardCell peg; // then put there
        std::string score;
    };
    // Every hole, the last one too.
    const std::vector<Gap> gaps{
        {1, {"Red", 2}, "PutScore 1 1 0"},
        {2, {"Green", 2}, "PutScore 1 2 0"},
        {3, {"Blue", 1}, "PutScore 1 2 0"},
        {4, {"Yellow", 1}, "PutScore 1 2 0"},
    };
    for (const auto& [hole, peg, score] : gaps) {
        SCOPED_TRACE("hole " + std::to_string(hole) + " empty");
        SetUp();
        place({"Red", "Red", "Red", "Red"});
        state.Board(1, hole) = BoardCell{};
        game.scoreCurrentRow();
        EXPECT_TRUE(view.calls.empty());
        EXPECT_EQ(state.CurrentRow, 1);

        state.Board(1, hole) = peg;
        game.scoreCurrentRow();
        ASSERT_FALSE(view.calls.empty());
        EXPECT_EQ(view.calls.front(), score);
    }
}

TEST_F(GetScoresTest, SecondPressFindsTheNextRowEmpty)
{
    place({"Green", "Red", "Blue", "Brown"});
    game.scoreCurrentRow();
    game.scoreCurrentRow();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"PutScore 1 1 2", "Italic 1 off", "Italic 2 on"}));
    EXPECT_EQ(state.CurrentRow, 2);
    EXPECT_FALSE(state.GameOver);
}

TEST_F(GetScoresTest, NoCommonColourScoresNothingAndMovesOn)
{
    place({"Orange", "Brown", "Orange", "Brown"});
    game.scoreCurrentRow();
    EXPECT_EQ(view.calls.front(), "PutScore 1 0 0");
    EXPECT_EQ(state.CurrentRow, 2);
}

TEST_F(GetScoresTest, WinShowsTheCodeBeforeItsMessage)
{
    playMissRows(2);
    place({"Red", "Green", "Blue", "Yellow"});
    game.scoreCurrentRow();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"PutScore 3 4 0", "PrintCode", Win}));
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(state.CurrentRow, 3);
}

TEST_F(GetScoresTest, RightGuessInRowSixWins)
{
    playMissRows(5);
    ASSERT_EQ(state.CurrentRow, 6);
    place({"Red", "Green", "Blue", "Yellow"});
    game.scoreCurrentRow();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"PutScore 6 4 0", "PrintCode", Win}));
    EXPECT_TRUE(state.GameOver);
}

TEST_F(GetScoresTest, LossAfterRowSixShowsItsMessageBeforeTheCode)
{
    playMissRows(5);
    place({"Yellow", "Blue", "Green", "Red"});
    game.scoreCurrentRow();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"PutScore 6 0 4", LossAfterRow6, "PrintCode"}));
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(state.CurrentRow, 6);
}

TEST_F(GetScoresTest, EndedGameRefusesScoringAndPeeking)
{
    playMissRows(5);
    place({"Red", "Green", "Blue", "Yellow"});
    game.scoreCurrentRow();
    view.calls.clear();

    game.scoreCurrentRow();
    game.peepCode();
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(GetScoresTest, PeepAnsweredNoChangesNothingAndAsksAgainNextTime)
{
    place({"Red", "Green", "Blue", "Brown"});
    view.answers = {MsgBoxResult::No, MsgBoxResult::No};
    game.peepCode();
    game.peepCode();
    EXPECT_EQ(view.calls, (std::vector<std::string>{PeepQuestion, PeepQuestion}));
    EXPECT_FALSE(state.GameOver);

    game.scoreCurrentRow();
    EXPECT_EQ(view.calls.at(2), "PutScore 1 3 0") << "the game goes on";
}

TEST_F(GetScoresTest, PeepAnsweredYesShowsTheCodeThenLoses)
{
    playMissRows(2);
    view.answers = {MsgBoxResult::Yes};
    game.peepCode();
    EXPECT_EQ(view.calls, (std::vector<std::string>{PeepQuestion, "PrintCode", Lost}));
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(state.CurrentRow, 3) << "a peek leaves the row where it was";

    view.calls.clear();
    place({"Red", "Green", "Blue", "Yellow"});
    game.scoreCurrentRow();
    game.peepCode();
    EXPECT_TRUE(view.calls.empty());

    random.script({1, 2, 3, 4}, 6);
    game.Initialize();
    EXPECT_FALSE(state.GameOver) << "only a new game reopens the board";
}

// Each press answers what it did, so that the window can tell a press that
// did nothing from one that scored, and why; a press that did nothing asks
// nothing of the window.
TEST_F(GetScoresTest, GetScoresAnswersWhatItDid)
{
    const Code miss{"Orange", "Orange", "Brown", "Red"};
    const Code code{"Red", "Green", "Blue", "Yellow"};
    struct Case {
        const char* what;
        std::function<void()> before; // leaves the row to be scored
        ScoreResult answer;
        std::int16_t rowAfter;
    };
    const std::vector<Case> cases{
        {"a miss in row 1", [&] { place(miss); }, ScoreResult::NextRow, 2},
        {"a miss in row 5",
         [&] {
             playMissRows(4);
             place(miss);
         },
         ScoreResult::NextRow, 6},
        {"the code in row 1", [&] { place(code); }, ScoreResult::Won, 1},
        {"the code in row 6",
         [&] {
             playMissRows(5);
             place(code);
         },
         ScoreResult::Won, 6},
        {"a miss in row 6",
         [&] {
             playMissRows(5);
             place(miss);
         },
         ScoreResult::Lost, 6},
        {"an empty row", [] {}, ScoreResult::RowNotFull, 1},
        {"three holes filled",
         [&] {
             place(code);
             state.Board(1, 4) = BoardCell{};
         },
         ScoreResult::RowNotFull, 1},
        {"an empty row after a scored one",
         [&] {
             place(miss);
             game.scoreCurrentRow();
         },
         ScoreResult::RowNotFull, 2},
        {"a full row after a win",
         [&] {
             place(code);
             game.scoreCurrentRow();
             place(code);
         },
         ScoreResult::GameOver, 1},
        {"a full row after a loss",
         [&] {
             playMissRows(6);
             place(code);
         },
         ScoreResult::GameOver, 6},
        {"a full row after a peek",
         [&] {
             view.answers = {MsgBoxResult::Yes};
             game.peepCode();
             place(code);
         },
         ScoreResult::GameOver, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.before();
        view.calls.clear();
        EXPECT_EQ(game.scoreCurrentRow(), c.answer);
        EXPECT_EQ(state.CurrentRow, c.rowAfter);
        const bool didNothing = c.answer == ScoreResult::RowNotFull || c.answer == ScoreResult::GameOver;
        EXPECT_EQ(view.calls.empty(), didNothing);
        EXPECT_EQ(state.GameOver, c.answer != ScoreResult::NextRow && c.answer != ScoreResult::RowNotFull);
    }
}

TEST_F(GetScoresTest, PeepCodeAnswersWhatItDid)
{
    const Code code{"Red", "Green", "Blue", "Yellow"};
    struct Case {
        const char* what;
        std::function<void()> before;
        std::deque<MsgBoxResult> answers;
        PeepResult answer;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        {"answered No", [] {}, {MsgBoxResult::No}, PeepResult::Declined, {PeepQuestion}},
        {"answered Yes", [] {}, {MsgBoxResult::Yes}, PeepResult::CodeShown, {PeepQuestion, "PrintCode", Lost}},
        {"answered Yes in row 6",
         [&] { playMissRows(5); },
         {MsgBoxResult::Yes},
         PeepResult::CodeShown,
         {PeepQuestion, "PrintCode", Lost}},
        {"after a win",
         [&] {
             place(code);
             game.scoreCurrentRow();
         },
         {},
         PeepResult::GameOver,
         {}},
        {"after a loss", [&] { playMissRows(6); }, {}, PeepResult::GameOver, {}},
        {"after a peek",
         [&] {
             view.answers = {MsgBoxResult::Yes};
             game.peepCode();
         },
         {},
         PeepResult::GameOver,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.before();
        view.calls.clear();
        view.answers = c.answers;
        EXPECT_EQ(game.peepCode(), c.answer);
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(state.GameOver, c.answer != PeepResult::Declined);
    }
}

} // namespace
