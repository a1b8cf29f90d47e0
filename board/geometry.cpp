// The board's geometry: holes, score slots and the code's places.
#include "geometry.h"

#include "game/gamestate.h"

namespace pegvault::geometry {

namespace {

bool inBand(float value, double start, double end)
{
    return static_cast<float>(start) <= value && value <= static_cast<float>(end);
}

std::int16_t positionAt(float x)
{
    for (std::int16_t position = 1; position <= PositionCount; ++position) {
        const double start = GridLeft + (position - 1) * PositionWidth;
        if (inBand(x, start, start + PositionWidth)) {
            return position;
        }
    }
    return 0;
}

std::int16_t rowBandAt(float y)
{
    for (std::int16_t row = RowCount; row >= 1; --row) {
        const double start = GridTop + (RowCount - row) * RowHeight;
        if (inBand(y, start, start + RowHeight)) {
            return row;
        }
    }
    return 0;
}

double rowMiddle(double row) { return GridTop + RowHeight / 2 + (RowCount - row) * RowHeight; }

} // namespace

void ToArray(float X, float Y, std::int16_t CurrentRow, std::int16_t& Array_X, std::int16_t& Array_Y)
{
    Array_X = positionAt(X);
    const std::int16_t band = rowBandAt(Y);
    Array_Y = (band != 0 && band == CurrentRow) ? band : std::int16_t{0};
}

Place HolePlace(int position, double row)
{
    return {GridLeft + PositionWidth / 2 + (position - 1) * PositionWidth - PegSquare / 2,
            rowMiddle(row) - PegSquare / 2};
}

Place holeCentre(int position, int row)
{
    return {GridLeft + PositionWidth / 2 + (position - 1) * PositionWidth, rowMiddle(row)};
}

Box holeBand(int position, int row)
{
    return {GridLeft + (position - 1) * PositionWidth, rowMiddle(row) - RowHeight / 2, PositionWidth, RowHeight};
}

Box scoreBox(int row)
{
    return {ScoreStripLeft, rowMiddle(row) - RowHeight / 2, ScoreStripRight - ScoreStripLeft, RowHeight};
}

Place scoreSlotPlace(int row, int slot)
{
    const bool upper = slot > 2;
    const bool right = slot % 2 == 0;
    return {right ? ScoreColumnRight : ScoreColumnLeft, rowMiddle(row) - (upper ? PegSquare : 0)};
}

} // namespace pegvault::geometry
