// Tests: CreateCode under each level's rule on doubles.
#include "tests/support/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

class CreateCodeTest : public RulesTest {
protected:
    void atLevel(LevelEntry entry)
    {
        marks.check(entry);
        state.ColorCount = levelColorCount(entry);
    }
};

struct ScriptCase {
    LevelEntry level;
    std::vector<int> draws;
    Code expected;
};

TEST_F(CreateCodeTest, DrawsAndRejectsInOrder)
{
    const std::vector<ScriptCase> cases{
        // no doubles: every repeat of an earlier colour is drawn again
        {LevelEntry::Mnu6ColorsNoDoubles, {1, 1, 2, 2, 1, 3, 3, 2, 1, 4}, {"Red", "Green", "Blue", "Yellow"}},
        // one double: the first repeat stays, later repeats are drawn again
        {LevelEntry::Mnu6Colors1Double, {1, 1, 1, 2, 1, 2, 3}, {"Red", "Red", "Green", "Blue"}},
        {LevelEntry::Mnu7Colors1Double, {7, 6, 6, 7, 6, 5}, {"Purple", "Brown", "Brown", "Orange"}},
        // one double, none taken: no redraws at all
        {LevelEntry::Mnu7Colors1Double, {1, 2, 3, 4}, {"Red", "Green", "Blue", "Yellow"}},
        // more doubles: four draws, taken as they come
        {LevelEntry::Mnu6ColorsMoreDoubles, {5, 5, 5, 5}, {"Orange", "Orange", "Orange", "Orange"}},
        {LevelEntry::Mnu7ColorsMoreDoubles, {7, 1, 7, 1}, {"Purple", "Red", "Purple", "Red"}},
    };
    for (const auto& [level, draws, expected] : cases) {
        SCOPED_TRACE(expected(1) + " " + expected(2) + " " + expected(3) + " " + expected(4));
        atLevel(level);
        random.script(draws, state.ColorCount);
        game.CreateCode();
        EXPECT_EQ(state.SecretCode, expected);
        EXPECT_TRUE(random.values.empty()) << "every scripted draw is used, and no more";
        random.values.clear();
    }
}

TEST_F(CreateCodeTest, DrawFormulaCoversEveryColourAndNoMore)
{
    atLevel(LevelEntry::Mnu7ColorsMoreDoubles);
    const double justBelowOne = ClockRandomSource::fromBits(~std::uint64_t{0});
    ASSERT_LT(justBelowOne, 1.0);
    random.values = {0.0, 1.5 / 7, 6.0 / 7 - 1e-9, justBelowOne};
    game.CreateCode();
    EXPECT_EQ(state.SecretCode, (Code{"Red", "Green", "Brown", "Purple"}));

    atLevel(LevelEntry::Mnu6ColorsMoreDoubles);
    random.values = {justBelowOne, justBelowOne, 0.0, 0.5};
    game.CreateCode();
    EXPECT_EQ(state.SecretCode, (Code{"Brown", "Brown", "Red", "Yellow"}));
}

TEST_F(CreateCodeTest, CaptionAndPurpleFollowTheLevel)
{
    struct Expectation {
        LevelEntry level;
        std::string caption;
        std::string purple;
    };
    const std::vector<Expectation> expectations{
        {LevelEntry::Mnu6ColorsNoDoubles, " 6 Colors\rNo Doubles", "Purple hidden"},
        {LevelEntry::Mnu6Colors1Double, " 6 Colors\rOne Double\rAllowed", "Purple hidden"},
        {LevelEntry::Mnu6ColorsMoreDoubles, " 6 Colors\rMore Doubles\rAllowed", "Purple hidden"},
        {LevelEntry::Mnu7ColorsNoDoubles, " 7 Colors\rNo Doubles", "Purple shown"},
        {LevelEntry::Mnu7Colors1Double, " 7 Colors\rOne Double\rAllowed", "Purple shown"},
        {LevelEntry::Mnu7ColorsMoreDoubles, " 7 Colors\rMore Doubles\rAllowed", "Purple shown"},
    };
    for (const auto& [level, caption, purple] : expectations) {
        atLevel(level);
        view.calls.clear();
        random.script({1, 2, 3, 4}, state.ColorCount);
        game.CreateCode();
        EXPECT_EQ(view.calls, (std::vector<std::string>{purple, "Caption " + caption}));
    }
}

TEST(policyFromMarks, OneDoubleIsAskedFirstAndNoMarkMeansNoDoubles)
{
    struct Marks : LevelMarks {
        std::set<LevelEntry> checked;
        bool isChecked(LevelEntry entry) const override { return checked.contains(entry); }
    } marks;
    EXPECT_EQ(policyFromMarks(marks), DoublesPolicy::NoDoubles);
    marks.checked = {LevelEntry::Mnu7ColorsMoreDoubles};
    EXPECT_EQ(policyFromMarks(marks), DoublesPolicy::MoreDoubles);
    marks.checked = {LevelEntry::Mnu6ColorsMoreDoubles, LevelEntry::Mnu7Colors1Double};
    EXPECT_EQ(policyFromMarks(marks), DoublesPolicy::OneDouble);
}

// The largest number of times any one colour appears, and how many colours repeat.
std::pair<int, int> repeats(const Code& code)
{
    std::map<std::string, int> counts;
    for (int p = 1; p <= CodeLength; ++p) {
        ++counts[code(p)];
    }
    int most = 0;
    int repeated = 0;
    for (const auto& [name, count] : counts) {
        most = std::max(most, count);
        repeated += count > 1 ? 1 : 0;
    }
    return {most, repeated};
}

TEST(CreateCode, EachLevelReachesExactlyItsCodes)
{
    struct Reach {
        LevelEntry level;
        std::size_t codes;
    };
    const std::vector<Reach> reaches{
        {LevelEntry::Mnu6ColorsNoDoubles, 360},    {LevelEntry::Mnu6Colors1Double, 1080},
        {LevelEntry::Mnu6ColorsMoreDoubles, 1296}, {LevelEntry::Mnu7ColorsNoDoubles, 840},
        {LevelEntry::Mnu7Colors1Double, 2100},     {LevelEntry::Mnu7ColorsMoreDoubles, 2401},
    };
    for (const auto& [level, expectedCount] : reaches) {
        GameState state;
        RecordingView view;
        SeededRandom random(static_cast<std::uint64_t>(level) + 1);
        CheckedEntry marks(level);
        Game game(state, view, random, marks);
        state.ColorCount = levelColorCount(level);
        const DoublesPolicy policy = policyFromMarks(marks);

        std::set<std::string> seen;
        for (int n = 0; n < 100'000; ++n) {
            game.CreateCode();
            const Code& code = state.SecretCode;
            const auto [most, repeated] = repeats(code);
            if (policy == DoublesPolicy::NoDoubles) {
                ASSERT_EQ(most, 1);
            } else if (policy == DoublesPolicy::OneDouble) {
                ASSERT_LE(most, 2);
                ASSERT_LE(repeated, 1);
            }
            for (int p = 1; p <= CodeLength; ++p) {
                ASSERT_TRUE(colorNamed(code(p)).has_value());
                if (state.ColorCount == 6) {
                    ASSERT_NE(code(p), "Purple");
                }
            }
            seen.insert(code(1) + code(2) + code(3) + code(4));
        }
        EXPECT_EQ(seen.size(), expectedCount) << "level " << static_cast<int>(level);
    }
}

} // namespace
