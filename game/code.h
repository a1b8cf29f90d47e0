// The code: four colour names, and the count of four that the whole game is made for.
#pragma once

#include <array>
#include <string>

namespace pegvault {

// The game is four pegs wide, and not only here: the board's lines and
// score strip, the four score slots of a row, the guess read from four holes
// and the code told in four parts are all made for four. Each of those
// places states it, so that a change of this count stops the build there
// instead of building a broken game.
inline constexpr int CodeLength = 4;

// Four colour names, positions 1..4 from the left; "" is an empty hole.
class Code {
    static_assert(CodeLength == 4, "a code is built from four named positions");

public:
    Code() = default;
    Code(std::string p1, std::string p2, std::string p3, std::string p4)
        : m_names{std::move(p1), std::move(p2), std::move(p3), std::move(p4)}
    {
    }

    /* 1 <= position <= 4 */
    std::string& operator()(int position) { return m_names.at(position - 1); }
    const std::string& operator()(int position) const { return m_names.at(position - 1); }

    friend bool operator==(const Code&, const Code&) = default;

private:
    std::array<std::string, CodeLength> m_names;
};

} // namespace pegvault
