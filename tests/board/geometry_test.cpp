// Tests: the board's geometry, ToArray and the places of holes, scores and the code.
#include "board/geometry.h"
#include "game/gamestate.h"

#include <gtest/gtest.h>

using namespace pegvault;
using namespace pegvault::geometry;

namespace {

struct HitCase {
    std::int16_t currentRow;
    float x, y;
    std::int16_t arrayX, arrayY;
};

TEST(ToArray, MapsPointsToHolesOfTheCurrentRowOnly)
{
    const std::vector<HitCase> cases{
        {1, 1560, 7320, 1, 1},    {1, 3720, 7320, 4, 1},    {1, 1560, 6120, 1, 0}, // row 2 is not current
        {6, 1200, 720, 1, 6},     {6, 4080, 1920, 4, 6},    {6, 4080.5F, 1000, 0, 6},
        {6, 1199.9F, 1000, 0, 6}, {6, 2000, 700, 2, 0},     {1, 1920, 7320, 1, 1},
        {1, 2640, 7320, 2, 1},    {1, 3360, 7320, 3, 1},    // shared edges go left
        {5, 2000, 1920, 2, 0},    {5, 2000, 1920.5F, 2, 5}, // and up
        {2, 2000, 6720, 2, 2},    {1, 2000, 6720, 2, 0},    {1, 2000, 7920, 2, 1},
        {1, 2000, 7920.5F, 2, 0}, {1, 4800, 7320, 0, 1}, // score strip
        {1, 500, 7320, 0, 1},                            // row label
        {3, 6600, 4680, 0, 3},                           // palette
    };
    for (const auto& [currentRow, x, y, arrayX, arrayY] : cases) {
        std::int16_t Array_X = -1;
        std::int16_t Array_Y = -1;
        ToArray(x, y, currentRow, Array_X, Array_Y);
        EXPECT_EQ(Array_X, arrayX) << "(" << x << ", " << y << ") row " << currentRow;
        EXPECT_EQ(Array_Y, arrayY) << "(" << x << ", " << y << ") row " << currentRow;
    }
}

TEST(HolePlace, CentresThePegSquareOnTheHole)
{
    EXPECT_EQ(HolePlace(1, 1), (Place{1320, 7080}));
    EXPECT_EQ(HolePlace(4, 6), (Place{3480, 1080}));
    EXPECT_EQ(HolePlace(3, 4), (Place{2760, 3480}));
    const Place reveal = HolePlace(2, RevealRow);
    EXPECT_EQ(reveal.Left, 2040);
    EXPECT_NEAR(reveal.Top, 120, 0.001);
}

// A key drops its peg at the hole's centre: that point must hit the hole, and
// lie well inside the band the focus frame is drawn in.
TEST(holeCentre, HitsItsOwnHoleInsideItsBand)
{
    EXPECT_EQ(holeCentre(1, 1), (Place{1560, 7320}));
    EXPECT_EQ(holeCentre(4, 6), (Place{3720, 1320}));
    for (std::int16_t row = 1; row <= RowCount; ++row) {
        for (std::int16_t position = 1; position <= PositionCount; ++position) {
            const Place centre = holeCentre(position, row);
            std::int16_t x = -1;
            std::int16_t y = -1;
            ToArray(float(centre.Left), float(centre.Top), row, x, y);
            EXPECT_EQ(x, position) << row << "," << position;
            EXPECT_EQ(y, row) << row << "," << position;
            const Box band = holeBand(position, row);
            EXPECT_EQ(band.Left + band.Width / 2, centre.Left);
            EXPECT_EQ(band.Top + band.Height / 2, centre.Top);
        }
    }
}

TEST(scoreBox, IsTheRowsCellOfTheScoreStrip)
{
    const Box row1 = scoreBox(1);
    EXPECT_EQ(row1.Left, 4200);
    EXPECT_EQ(row1.Top, 6720);
    EXPECT_EQ(row1.Width, 1200);
    EXPECT_EQ(row1.Height, 1200);
    EXPECT_EQ(scoreBox(6).Top, 720);
}

TEST(scoreSlotPlace, FillsLowerPairThenUpperPair)
{
    EXPECT_EQ(scoreSlotPlace(1, 1), (Place{4320, 7320}));
    EXPECT_EQ(scoreSlotPlace(1, 2), (Place{4800, 7320}));
    EXPECT_EQ(scoreSlotPlace(1, 3), (Place{4320, 6840}));
    EXPECT_EQ(scoreSlotPlace(1, 4), (Place{4800, 6840}));
    EXPECT_EQ(scoreSlotPlace(6, 1), (Place{4320, 1320}));
    EXPECT_EQ(scoreSlotPlace(6, 4), (Place{4800, 840}));
}

} // namespace
