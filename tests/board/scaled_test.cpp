// Tests: the window with every screen at twice the pixels.
#include "tests/support/window.h"

#include "board/pegartwork.h"

// Run with PEGVAULT_TEST_SCALE=2: every logical pixel is two device pixels.

using namespace pegvault;
using namespace pegvault::testing;

namespace {

using ScaledWindow = WindowTest;

// "" when the two images of one size agree, else the first pixel that differs.
std::string firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "(" + std::to_string(x) + "," + std::to_string(y) +
                       "): " + QString::number(a.pixel(x, y), 16).toStdString() + " against " +
                       QString::number(b.pixel(x, y), 16).toStdString();
            }
        }
    }
    return {};
}

TEST_F(ScaledWindow, PaintsThePalettePegsCrispAtTwiceThePixels)
{
    ASSERT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0) << "run with PEGVAULT_TEST_SCALE=2";
    const QImage shot = window->clientArea().grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1000, 1070));

    struct PalettePeg {
        PegColor color;
        PegPicture picture;
        QPoint devicePixels; // top-left corner
    };
    const std::vector<PalettePeg> pegs{
        {PegColor::Red, PegPicture::Red, {880, 624}},
        {PegColor::Brown, PegPicture::Brown, {880, 464}},
    };
    for (const auto& [color, picture, corner] : pegs) {
        SCOPED_TRACE(std::string(colorName(color)));
        const QImage expected = drawPegPicture(picture, 2.0).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.size(), QSize(62, 62));
        const QImage painted = shot.copy(QRect(corner, expected.size())).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(firstDifference(painted, expected), "") << "the painted peg against its picture";
    }
}

} // namespace
