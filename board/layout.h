// The window's layout table: the places and sizes of its controls, in twips.
#pragma once

#include "geometry.h"

#include <array>

// The window's design: every control's place and size, in twips.
namespace pegvault::layout {

inline constexpr double ClientWidth = 7500;
inline constexpr double ClientHeight = 8025;

using geometry::Box;

inline constexpr Box CmdStart{5880, 2040, 1215, 495};
inline constexpr Box CmdGetScores{5880, 5640, 1215, 495};
inline constexpr Box Label2{5520, 120, 1815, 1455};

// The row numbers sit this far in from the window's left edge and below
// their row's upper line.
inline constexpr double RowLabelInset = 120;
inline constexpr int RowLabelCount = RowCount;
/* 0 <= index <= 5; element i labels row i + 1 */
constexpr Box Label1(int index)
{
    return {RowLabelInset, geometry::GridTop + (RowCount - 1 - index) * geometry::RowHeight + RowLabelInset, 855, 975};
}

inline constexpr double BlackTemplateLeft = 5880;
inline constexpr double BlackTemplateTop = 6240;
inline constexpr double WhiteTemplateLeft = 5880;
inline constexpr double WhiteTemplateTop = 6840;

inline constexpr double CaptionPointSize = 13.5;
inline constexpr double RowNumberPointSize = 36;

// Across the board, one line at each row edge; down it, the edges of the
// four hole columns, then the score strip's two.
inline constexpr int LinesAcross = RowCount + 1;
constexpr double line1Y(int index) { return geometry::GridTop + geometry::RowHeight * index; }
static_assert(PositionCount == 4, "the lines down the board are listed for four holes");
inline constexpr std::array Line2X{
    geometry::GridLeft,
    geometry::GridLeft + geometry::PositionWidth,
    geometry::GridLeft + 2 * geometry::PositionWidth,
    geometry::GridLeft + 3 * geometry::PositionWidth,
    geometry::GridRight,
    geometry::ScoreStripLeft,
    geometry::ScoreStripRight,
};

} // namespace pegvault::layout
