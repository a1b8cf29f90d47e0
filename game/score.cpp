// ScoreGuess: the black and white score pegs of a guess.
#include "score.h"

namespace pegvault {

Score ScoreGuess(const Code& guess, const Code& code)
{
    std::array<bool, CodeLength + 1> CodeUsed{};
    std::array<bool, CodeLength + 1> GuessUsed{};
    Score score;

    for (int p = 1; p <= CodeLength; ++p) {
        if (code(p) == guess(p)) {
            ++score.black;
            CodeUsed[p] = true;
            GuessUsed[p] = true;
        }
    }

    for (int j = 1; j <= CodeLength; ++j) {
        for (int k = 1; k <= CodeLength; ++k) {
            if (code(k) == guess(j) && !GuessUsed[j] && !CodeUsed[k]) {
                ++score.white;
                CodeUsed[k] = true;
                GuessUsed[j] = true;
            }
        }
    }
    return score;
}

} // namespace pegvault
