// ScoreGuess: the black and white score pegs of a guess.
#pragma once

#include "code.h"

#include <cstdint>

namespace pegvault {

struct Score {
    std::int16_t black = 0;
    std::int16_t white = 0;
    friend bool operator==(const Score&, const Score&) = default;
};

// Black: right colour in the right hole. White: right colour in another hole,
// each code peg and each guessed peg counted at most once.
Score ScoreGuess(const Code& guess, const Code& code);

} // namespace pegvault
