#include "geometry.h"

#include "game/gamestate.h"

namespace pegvault::geometry {

namespace {

bool InBand(float value, double start, double end)
{
    return static_cast<float>(start) <= value && value <= static_cast<float>(end);
}

std::int16_t PositionAt(float X)
{
    for (std::int16_t position = 1; position <= PositionCount; ++position) {
        const double start = GridLeft + (position - 1) * PositionWidth;
        if (InBand(X, start, start + PositionWidth)) {
            return position;
        }
    }
    return 0;
}

std::int16_t RowBandAt(float Y)
{
    for (std::int16_t row = RowCount; row >= 1; --row) {
        const double start = GridTop + (RowCount - row) * RowHeight;
        if (InBand(Y, start, start + RowHeight)) {
            return row;
        }
    }
    return 0;
}

double RowMiddle(double row) { return GridTop + RowHeight / 2 + (RowCount - row) * RowHeight; }

} // namespace

void ToArray(float X, float Y, std::int16_t CurrentRow, std::int16_t& Array_X, std::int16_t& Array_Y)
{
    Array_X = PositionAt(X);
    const std::int16_t band = RowBandAt(Y);
    Array_Y = (band != 0 && band == CurrentRow) ? band : std::int16_t{0};
}

Place HolePlace(int position, double row)
{
    return {GridLeft + PositionWidth / 2 + (position - 1) * PositionWidth - PegSquare / 2,
            RowMiddle(row) - PegSquare / 2};
}

Place HoleCentre(int position, int row)
{
    return {GridLeft + PositionWidth / 2 + (position - 1) * PositionWidth, RowMiddle(row)};
}

Cell HoleBand(int position, int row)
{
    return {GridLeft + (position - 1) * PositionWidth, RowMiddle(row) - RowHeight / 2, PositionWidth, RowHeight};
}

Cell ScoreBox(int Row)
{
    return {ScoreStripLeft, RowMiddle(Row) - RowHeight / 2, ScoreStripRight - ScoreStripLeft, RowHeight};
}

Place ScoreSlotPlace(int Row, int slot)
{
    const bool upper = slot > 2;
    const bool right = slot % 2 == 0;
    return {right ? ScoreColumnRight : ScoreColumnLeft, RowMiddle(Row) - (upper ? PegSquare : 0)};
}

} // namespace pegvault::geometry
