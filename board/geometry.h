// The board's geometry: holes, score slots and the code's places.
#pragma once

#include "game/gamestate.h"
#include "game/pegcolor.h"

#include <cstdint>

// Where things are on the board, in twips from the client area's top-left
// corner. Row 1 is the bottom row; position 1 the leftmost hole.
namespace pegvault::geometry {

inline constexpr double GridLeft = 1200;
inline constexpr double PositionWidth = 720;
inline constexpr double GridTop = 720;
inline constexpr double RowHeight = 1200;
inline constexpr double GridRight = GridLeft + PositionCount * PositionWidth;
inline constexpr double GridBottom = GridTop + RowCount * RowHeight;
inline constexpr double PegSquare = 480;
static_assert(PositionCount == 4, "the score strip and the score slots are laid out for four holes");
inline constexpr double ScoreStripLeft = 4200;
inline constexpr double ScoreStripRight = 5400;
inline constexpr double ScoreColumnLeft = 4320;
inline constexpr double ScoreColumnRight = 4800;
inline constexpr float RevealRow = 6.8F; // a line above row 6

// Array_X: the position 1..4 whose band holds X, else 0. Array_Y: CurrentRow
// if Y lies in its band, else 0. Band ends count as inside; on a shared edge
// the left position and the upper row win.
void ToArray(float X, float Y, std::int16_t CurrentRow, std::int16_t& Array_X, std::int16_t& Array_Y);

/* 1 <= position <= 4; row may have a fraction */
Place HolePlace(int position, double row);

/* 1 <= position <= 4, 1 <= row <= 6: the middle of the hole's band */
Place holeCentre(int position, int row);

// A rectangle in twips: a control's place and size, or the cell of the grid
// that a hole's band or a row's score box fills.
struct Box {
    double Left, Top, Width, Height;
};

/* 1 <= position <= 4, 1 <= row <= 6 */
Box holeBand(int position, int row);

/* 1 <= row <= 6 */
Box scoreBox(int row);

/* 1 <= row <= 6, 1 <= slot <= 4: lower left, lower right, upper left, upper right */
Place scoreSlotPlace(int row, int slot);

} // namespace pegvault::geometry
