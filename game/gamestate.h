// The game's state: GameState and BoardCell.
#pragma once

#include "code.h"
#include "pegcolor.h"

#include <array>
#include <cstdint>
#include <string>

namespace pegvault {

inline constexpr std::int16_t RowCount = 6;
inline constexpr std::int16_t PositionCount = CodeLength;

struct BoardCell {
    std::string Color;         // "" when the hole is empty
    std::int16_t PegIndex = 0; // element of the colour's image array; 0 when empty
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

class BoardGrid {
public:
    /* 1 <= row <= 6, 1 <= position <= 4 */
    BoardCell& operator()(int row, int position) { return m_cells.at(row - 1).at(position - 1); }
    const BoardCell& operator()(int row, int position) const { return m_cells.at(row - 1).at(position - 1); }

private:
    std::array<std::array<BoardCell, PositionCount>, RowCount> m_cells;
};

class ColorCounters {
public:
    std::int16_t& operator()(PegColor color) { return m_counts.at(static_cast<std::size_t>(color) - 1); }
    std::int16_t operator()(PegColor color) const { return m_counts.at(static_cast<std::size_t>(color) - 1); }

private:
    std::array<std::int16_t, ColorTotal> m_counts{};
};

// The one record of the running game. Row 1 is the bottom row of the board.
struct GameState {
    std::int16_t ColorCount = 0; // 6 or 7
    Code SecretCode;
    BoardGrid Board;
    std::int16_t CurrentRow = 0; // 1..6 while a game runs
    bool GameOver = false;
    std::int16_t BlackPegCount = 0; // highest element in use in the Black score-peg array
    std::int16_t WhitePegCount = 0; // the same for White
    ColorCounters LastPegIndex;     // highest element created this game, per colour
};

} // namespace pegvault
