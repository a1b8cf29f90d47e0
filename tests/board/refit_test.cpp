// Tests: the window refitted when it comes to another screen.
#include "access/boardaccess.h"
#include "access/boardkeys.h"
#include "board/forms/dragcontroller.h"
#include "board/pegartwork.h"
#include "tests/support/window.h"

#include <QFont>
#include <QFontMetricsF>
#include <QScreen>

#include <cmath>
#include <map>

// Three screens side by side (tests/support/screens/three.json): a large one
// at 100 %, where the window starts; a laptop's panel at 150 % (911 x 512
// in its own pixels), where the window is drawn smaller; and a large one
// whose text alone is at 150 %. The window moved from one to another is
// fitted to it as it would have been fitted had it started there, and the
// game goes on as it was.

using namespace pegvault;
using namespace pegvault::testing;

namespace {

QScreen* screenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

// Where every part of the board stands, part by part.
std::map<const QWidget*, QRect> places(FormMain& window)
{
    std::map<const QWidget*, QRect> found;
    for (const QWidget* part : window.clientArea().findChildren<QWidget*>()) {
        found.emplace(part, part->geometry());
    }
    return found;
}

// What the game holds, cell by cell: the colours, the row, the counts.
std::string record(const GameState& state)
{
    std::string text = "row " + std::to_string(state.CurrentRow) + ", " + std::to_string(state.BlackPegCount) +
                       " black, " + std::to_string(state.WhitePegCount) + " white:";
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            const BoardCell& cell = state.Board(r, p);
            text += " " + (cell.Color.empty() ? std::string("_") : cell.Color + "#" + std::to_string(cell.PegIndex));
        }
    }
    return text;
}

class Refit : public WindowTest {
protected:
    // Moves the window as a player drags it, its corner `at` from the
    // screen's, and waits until it is fitted there. The window may hear of
    // its new screen before it hears where it now stands (Qt 6.8 does so):
    // it is there once its frame is on that screen.
    void moveTo(FormMain& shown, const char* name, double scale, QPoint at = {20, 20})
    {
        QScreen* screen = screenNamed(name);
        ASSERT_NE(screen, nullptr) << name;
        shown.move(screen->availableGeometry().topLeft() + at);
        const QSize client(int(std::lround(500 * scale)), int(std::lround(535 * scale)));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return shown.screen() == screen && screen->availableGeometry().contains(shown.frameGeometry()) &&
                   shown.scale().factor() == scale && shown.clientArea().size() == client &&
                   shown.size().height() > client.height() && shown.size().width() == client.width();
        })) << "to "
            << name << ": on " << shown.screen()->name().toStdString() << " at " << shown.scale().factor() << ", frame "
            << shown.frameGeometry().x() << "," << shown.frameGeometry().y() << " " << shown.width() << "x"
            << shown.height();
    }

    int selected() const { return pegvault::testing::access(*window).keys().selected(); }
};

TEST_F(Refit, ASmallerScreenDrawsTheBoardSmallerAndTheGameGoesOn)
{
    fillRow({PegColor::Red, PegColor::Blue, PegColor::Green, PegColor::Yellow});
    clickButton(window->getScoresButton());
    dragFromPalette(PegColor::Orange, holeCentre(2, 2));
    QTest::keyClick(handle(), Qt::Key_Right);
    const std::string before = record(state());
    const int selectedBefore = selected();
    const auto placesBefore = places(*window);

    // Let go with its corner far to the right, where the window as
    // it was would run off the panel; the refitted window is moved onto it.
    moveTo(*window, "laptop150", 0.8125, {520, 40});
    EXPECT_EQ(record(state()), before);
    EXPECT_EQ(selected(), selectedBefore);
    expectBoardInvariants();
    EXPECT_DOUBLE_EQ(window->rowLabel(1).font().pointSizeF(), 36 * 0.8125);
    // The pegs drawn afresh for the window's device pixels at the new scale,
    // not the old pictures shrunk: 1.5 device pixels a pixel on the panel
    // where the platform gives the window its screen's ratio.
    const forms::ImageControl& red = loadedPeg(PegColor::Red, 0);
    const qreal panelRatio = screenNamed("laptop150")->devicePixelRatio();
    ASSERT_EQ(panelRatio, 1.5) << "the panel of the screens' file";
    const qreal ratio = window->devicePixelRatioF();
    const QImage shot = window->clientArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = drawPegPicture(PegPicture::Red, ratio * 0.8125).convertToFormat(QImage::Format_RGB32);
    const QPoint corner(qRound(red.x() * ratio), qRound(red.y() * ratio));
    const int side = int(std::floor(red.width() * ratio));
    ASSERT_TRUE(shot.rect().contains(QRect(corner, QSize(side, side)))) << "the peg lies inside the window";
    ASSERT_TRUE(drawn.rect().contains(QRect(0, 0, side, side))) << "the peg is no larger than its picture";
    int differ = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            differ += shot.pixel(corner + QPoint(x, y)) != drawn.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differ, 0) << "of " << side * side << " device pixels of the red palette peg";

    // Played on there, at the smaller scale.
    dragFromPalette(PegColor::Red, holeCentre(2, 3));
    EXPECT_EQ(state().Board(2, 3).Color, "Red");
    expectBoardInvariants();

    // Back where it started, everything that was there stands where it stood.
    moveTo(*window, "large", 1.0);
    flushDeferredDeletes();
    const auto placesAfter = places(*window);
    for (const auto& [part, place] : placesBefore) {
        const auto found = placesAfter.find(part);
        if (found != placesAfter.end()) {
            EXPECT_EQ(found->second, place) << part->objectName().toStdString();
        }
    }
    expectBoardInvariants();
    // Qt 6.6 on takes a widget's device pixel ratio from its window, and the
    // offscreen platform's windows keep 1 on every screen.
    if (ratio != panelRatio) {
        GTEST_SKIP() << "the platform drew the window at " << ratio << ", not its screen's " << panelRatio
                     << " device pixels a pixel: the pegs were checked at " << ratio << " only";
    }
}

// Each window has a scale of its own.
TEST_F(Refit, TwoWindowsOnTwoScreensDiffer)
{
    ScriptedRandom otherRandom;
    ScriptedMessageBox otherBoxes;
    otherRandom.script({1, 2, 3, 4}, levelColorCount(LevelEntry::Mnu6ColorsNoDoubles));
    auto other = openWindow(otherRandom, otherBoxes);
    ASSERT_NE(other, nullptr);
    moveTo(*other, "laptop150", 0.8125);
    EXPECT_EQ(window->scale().factor(), 1.0);
    EXPECT_EQ(window->clientArea().size(), QSize(500, 535));
    dragFromPalette(PegColor::Green, holeCentre(1, 1));
    EXPECT_EQ(state().Board(1, 1).Color, "Green");
    drag(*other, pegvault::testing::palettePoint(*other, PegColor::Blue), pegvault::testing::holeCentre(*other, 1, 4));
    EXPECT_EQ(other->state().Board(1, 4).Color, "Blue");
    EXPECT_EQ(boardFaults(*other), std::vector<std::string>{});
    expectBoardInvariants();
    closeWindow(other);
}

// A drag under way was measured at the old scale: it ends, its peg stays
// on the palette, and the button's release then places nothing.
TEST_F(Refit, ADragUnderWayEndsAndNothingIsPlaced)
{
    const QPoint from = palettePoint(PegColor::Red);
    QTest::mousePress(handle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(handle(), from + QPoint(-30, 10));
    ASSERT_TRUE(window->drag().dragging());
    moveTo(*window, "laptop150", 0.8125);
    EXPECT_FALSE(window->drag().dragging());
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 1));
    for (int p = 1; p <= PositionCount; ++p) {
        EXPECT_TRUE(state().Board(1, p).Color.empty()) << "hole " << p;
    }
    EXPECT_EQ(window->images(PegColor::Red).highestIndex(), 0);
    expectBoardInvariants();
}

// A screen whose text alone is larger keeps the board's scale; the buttons
// grow about their centre for their text in that screen's font.
TEST_F(Refit, LargerTextAloneGrowsTheButtonsNotTheBoard)
{
    QPushButton& start = window->startButton();
    const QSize designed = start.size();
    moveTo(*window, "largetext150", 1.0);
    // Qt 6.6 on sets the widgets' fonts for the text size of the window's
    // new screen only when its device pixel ratio changes too, which this
    // screen's does not: then the buttons' text stays as it was.
    const bool fontsFollow =
        QFontMetricsF(start.font()).height() == QFontMetricsF(QFont(start.font(), &start)).height();
    if (fontsFollow) {
        for (QPushButton* button : {&start, &window->getScoresButton()}) {
            EXPECT_TRUE(QTest::qWaitFor([button] { return button->width() >= button->sizeHint().width(); }))
                << button->text().toStdString() << " " << button->width() << " for " << button->sizeHint().width();
            EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
        }
        EXPECT_NE(start.size(), designed) << "the text at 150 % needs more than the design";
    }
    moveTo(*window, "large", 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return start.size() == designed; }));
    if (!fontsFollow) {
        GTEST_SKIP() << "Qt gave the widgets no fonts for the screen's larger text without a change of device pixel "
                        "ratio: the buttons' growth was not checked";
    }
}

} // namespace
