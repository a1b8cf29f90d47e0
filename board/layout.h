// The window's layout table: the places and sizes of its controls, in twips.
#pragma once

#include "board/forms/twips.h"
#include "geometry.h"
#include "pegartwork.h"

#include <array>

// The window's design: every control's place and size, in twips.
namespace pegvault::layout {

inline constexpr double ClientWidth = 7500;
inline constexpr double ClientHeight = 8025;

using geometry::Box;

inline constexpr Box CmdStart{5880, 2040, 1215, 495};
inline constexpr Box CmdGetScores{5880, 5640, 1215, 495};
inline constexpr Box Label2{5520, 120, 1815, 1455};

// Where a text that no longer fits its control (a larger font) may take
// more room: the buttons within the right-hand column, clear of its line,
// of the level caption's box and of the palette; the level caption above
// "(Re)Start", wherever that stands; a row number within the margin beside
// its row, between the row's lines.
inline constexpr double OnePixel = forms::TwipsPerPixel;
inline constexpr double ColumnLeft = geometry::ScoreStripRight + OnePixel;
inline constexpr double ColumnWidth = ClientWidth - ColumnLeft;
inline constexpr double CaptionBottom = Label2.Top + Label2.Height;
inline constexpr double PaletteTop = PaletteHome(PegColor::Purple).Top;
inline constexpr double PaletteBottom = PaletteHome(PegColor::Red).Top + PegPicturePixels * OnePixel;
inline constexpr Box CmdStartRoom{ColumnLeft, CaptionBottom, ColumnWidth, PaletteTop - CaptionBottom};
inline constexpr Box CmdGetScoresRoom{ColumnLeft, PaletteBottom, ColumnWidth, ClientHeight - PaletteBottom};
/* startTop: where "(Re)Start" stands, in twips */
constexpr Box Label2Room(double startTop) { return {ColumnLeft, 0, ColumnWidth, startTop - OnePixel}; }

// The row numbers sit this far in from the window's left edge and below
// their row's upper line.
inline constexpr double RowLabelInset = 120;
inline constexpr int RowLabelCount = RowCount;
/* 0 <= index <= 5; element i labels row i + 1 */
constexpr Box Label1(int index)
{
    return {RowLabelInset, geometry::GridTop + (RowCount - 1 - index) * geometry::RowHeight + RowLabelInset, 855, 975};
}
/* 0 <= index <= 5 */
constexpr Box Label1Room(int index)
{
    return {0, geometry::GridTop + (RowCount - 1 - index) * geometry::RowHeight + OnePixel,
            geometry::GridLeft - OnePixel, geometry::RowHeight - OnePixel};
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
