#include "tests/support/window.h"

#include "board/geometry.h"

#include <QAccessible>

#include <set>

namespace pegvault::testing {

std::string Spoken(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? "(none)" : accessible->text(QAccessible::Name).toStdString();
}

void WindowTest::ExpectBoardInvariants() const
{
    std::set<std::pair<std::string, int>> recorded;
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            const BoardCell& cell = State().Board(r, p);
            if (cell.Color.empty()) {
                EXPECT_EQ(cell.PegIndex, 0) << "hole " << r << "," << p;
                continue;
            }
            EXPECT_TRUE(recorded.insert({cell.Color, cell.PegIndex}).second)
                << cell.Color << " " << cell.PegIndex << " is in two holes";
            const auto color = ColorNamed(cell.Color);
            ASSERT_TRUE(color.has_value()) << cell.Color;
            const forms::ImageControl* peg = Peg(*color, cell.PegIndex);
            ASSERT_NE(peg, nullptr) << cell.Color << " " << cell.PegIndex << " is recorded but gone";
            EXPECT_TRUE(peg->isVisible());
            const Place place = geometry::HolePlace(p, r);
            EXPECT_EQ(peg->Left(), place.Left);
            EXPECT_EQ(peg->Top(), place.Top);
            EXPECT_EQ(peg->pos(), QPoint(forms::ToPixels(place.Left), forms::ToPixels(place.Top)));
        }
    }
    for (const auto& info : PegColors) {
        EXPECT_LE(window->Images(info.color).HighestIndex(), State().LastPegIndex(info.color)) << info.name;
    }
    const auto expectCount = [](forms::ImageArray& array, std::int16_t count) {
        EXPECT_EQ(array.LoadedCount(), std::size_t(count));
        EXPECT_EQ(array.HighestIndex(), count);
    };
    expectCount(window->ScorePegs(true), State().BlackPegCount);
    expectCount(window->ScorePegs(false), State().WhitePegCount);
}

} // namespace pegvault::testing
