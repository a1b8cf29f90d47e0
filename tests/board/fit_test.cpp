// Tests: the scale that fits the board to the screen, and boxes that grow about their centre.
#include "board/forms/boxfortext.h"
#include "board/forms/twips.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace pegvault::forms;

QT_BEGIN_NAMESPACE
void PrintTo(const QRect& box, std::ostream* out)
{
    *out << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}
QT_END_NAMESPACE

namespace {

// The board of 500 x 535 pixels with a menu bar and a frame that do not
// scale, on screens as their free area measures in pixels.
struct FitCase {
    const char* screen;
    QSize fixed;
    QSize available;
    double scale;
};

TEST(ScaleToFit, DrawsTheBoardSmallerOnlyWhereItWouldNotFit)
{
    const QSize board(500, 535);
    const std::vector<FitCase> cases{
        {"1024 x 768", {4, 46}, {1024, 768}, 1.0},
        {"exactly enough", {4, 46}, {504, 581}, 1.0},
        {"one pixel short in height", {4, 46}, {504, 580}, 0.9375},
        {"one pixel short in width", {4, 46}, {503, 581}, 0.9375},
        {"1366 x 768 at 150 %", {4, 46}, {911, 512}, 0.8125},
        {"1280 x 1024 at 200 %", {4, 46}, {640, 512}, 0.8125},
        {"640 x 480", {4, 46}, {640, 480}, 0.75},
        {"640 x 480 under a low title bar", {4, 20}, {640, 480}, 0.8125},
        {"narrow and tall", {4, 46}, {300, 2000}, 0.5625},
        {"a screen too small to play on", {4, 46}, {100, 100}, 0.25},
        {"no room at all", {4, 46}, {0, 0}, 0.25},
    };
    for (const auto& [screen, fixed, available, scale] : cases) {
        EXPECT_DOUBLE_EQ(scaleToFit(board, fixed, available), scale) << screen;
    }
}

TEST(ScaleToFit, TheBoardItGivesFitsWithTheFixedPart)
{
    const QSize board(500, 535);
    const QSize fixed(4, 46);
    for (int height = 200; height <= 600; ++height) {
        const double scale = scaleToFit(board, fixed, {2000, height});
        if (scale > 0.25) {
            EXPECT_LE(board.height() * scale + fixed.height(), height) << "screen height " << height;
        }
        EXPECT_LT(height - fixed.height(), board.height() * (scale + 1.0 / 16)) << "not the largest, " << height;
    }
}

// The design box (a button of 81 x 33 at 392, 136), the room around it, and
// the text's size.
struct BoxCase {
    const char* text;
    QSize needed;
    QRect box;
};

TEST(RoomyBox, KeepsTheDesignWhereTheTextFitsAndElseGrowsAboutItsCentre)
{
    const QRect design(392, 136, 81, 33);
    const QRect room(361, 120, 139, 72);
    const std::vector<BoxCase> cases{
        {"fits", {60, 20}, design},
        {"fits exactly", {81, 33}, design},
        {"one wider", {82, 33}, {392, 136, 82, 33}},
        {"wider", {101, 33}, {382, 136, 101, 33}},
        {"taller", {81, 41}, {392, 132, 81, 41}},
        {"wider and taller", {121, 43}, {372, 131, 121, 43}},
        {"wider than the centre leaves on the right", {137, 33}, {363, 136, 137, 33}},
        {"wider than the room", {200, 33}, {361, 136, 139, 33}},
        {"taller than the centre leaves above", {81, 60}, {392, 123, 81, 60}},
        {"taller than the room", {81, 90}, {392, 120, 81, 72}},
    };
    for (const auto& [text, needed, box] : cases) {
        const QRect grown = boxForText(design, needed, room);
        EXPECT_EQ(grown, box) << text;
        EXPECT_TRUE(room.contains(grown)) << text;
    }
}

} // namespace
