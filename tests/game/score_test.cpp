// Tests: ScoreGuess.
#include "game/pegcolor.h"
#include "game/score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace pegvault;

namespace {

struct Example {
    Code code;
    Code guess;
    Score expected;
};

TEST(ScoreGuess, WorkedExamples)
{
    const std::vector<Example> examples{
        {{"Red", "Green", "Blue", "Yellow"}, {"Red", "Green", "Blue", "Yellow"}, {4, 0}},
        {{"Red", "Green", "Blue", "Yellow"}, {"Green", "Red", "Yellow", "Blue"}, {0, 4}},
        {{"Red", "Green", "Blue", "Yellow"}, {"Red", "Red", "Red", "Red"}, {1, 0}},
        {{"Red", "Green", "Blue", "Yellow"}, {"Green", "Green", "Red", "Red"}, {1, 1}},
        {{"Red", "Red", "Blue", "Green"}, {"Red", "Blue", "Red", "Red"}, {1, 2}},
        {{"Red", "Red", "Blue", "Green"}, {"Blue", "Blue", "Red", "Red"}, {0, 3}},
        {{"Orange", "Orange", "Orange", "Brown"}, {"Brown", "Orange", "Purple", "Purple"}, {1, 1}},
        {{"Red", "Green", "Blue", "Yellow"}, {"Orange", "Brown", "Purple", "Orange"}, {0, 0}},
        // a colour once in the code and twice in the guess, never in place: one white
        {{"Red", "Green", "Blue", "Yellow"}, {"Blue", "Orange", "Orange", "Blue"}, {0, 1}},
    };
    for (const auto& [code, guess, expected] : examples) {
        SCOPED_TRACE(guess(1) + " " + guess(2) + " " + guess(3) + " " + guess(4));
        EXPECT_EQ(ScoreGuess(guess, code), expected);
    }
}

TEST(ScoreGuess, ComparesNamesExactly)
{
    EXPECT_EQ(ScoreGuess({"red", "Green", "Blue", "Yellow"}, {"Red", "Green", "Blue", "Yellow"}), (Score{3, 0}));
}

std::vector<Code> allCodes(int colorCount)
{
    std::vector<Code> codes;
    const auto name = [](int n) { return std::string(colorName(colorOfNumber(n))); };
    for (int a = 1; a <= colorCount; ++a)
        for (int b = 1; b <= colorCount; ++b)
            for (int c = 1; c <= colorCount; ++c)
                for (int d = 1; d <= colorCount; ++d)
                    codes.emplace_back(name(a), name(b), name(c), name(d));
    return codes;
}

Score closedForm(const Code& guess, const Code& code)
{
    Score score;
    std::map<std::string, int> guessLeft;
    std::map<std::string, int> codeLeft;
    for (int p = 1; p <= CodeLength; ++p) {
        if (guess(p) == code(p)) {
            ++score.black;
        } else {
            ++guessLeft[guess(p)];
            ++codeLeft[code(p)];
        }
    }
    for (const auto& [color, count] : guessLeft) {
        score.white = static_cast<std::int16_t>(score.white + std::min(count, codeLeft[color]));
    }
    return score;
}

TEST(ScoreGuess, AgreesWithClosedFormOverAllSixColourCodes)
{
    const auto codes = allCodes(6);
    int mismatches = 0;
    for (const auto& code : codes) {
        for (const auto& guess : codes) {
            if (ScoreGuess(guess, code) != closedForm(guess, code)) {
                ++mismatches;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
