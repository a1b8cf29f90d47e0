#include "tests/support/window.h"

#include "board/pegartwork.h"

// Run with QT_SCALE_FACTOR=2: every logical pixel is two device pixels.

using namespace pegvault;
using namespace pegvault::testing;

namespace {

using ScaledWindow = WindowTest;

TEST_F(ScaledWindow, PaintsThePalettePegsCrispAtTwiceThePixels)
{
    ASSERT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    const QImage shot = window->ClientArea().grab().toImage();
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
        SCOPED_TRACE(std::string(ColorName(color)));
        const QImage expected = DrawPegPicture(picture, 2.0).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.size(), QSize(62, 62));
        const QImage painted = shot.copy(QRect(corner, expected.size())).convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        QPoint first;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (painted.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) {
                    first = {x, y};
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first at device pixel (" << first.x() << "," << first.y() << ") of the peg";
    }
}

} // namespace
