// Tests: the board's lines at the desktop's scale, crisp on every device pixel.
#include "tests/support/testenvironment.h"
#include "tests/support/window.h"

#include <QScreen>

#include <cmath>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

const QRgb Ink = qRgb(0, 0, 0);
const QRgb Background = qRgb(0xB9, 0xB9, 0xB9);

// Runs of ink along one line of device pixels, as (first, length); every
// pixel must be ink or background, with no blended shade between. A line that
// leaves the picture ends there, and says so.
struct Runs {
    std::vector<std::pair<int, int>> runs;
    std::string foreign;
};

Runs inkRuns(const QImage& shot, QPoint from, QPoint step, int length)
{
    Runs found;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const QPoint at = from + step * i;
        if (i < length && !shot.valid(at)) {
            found.foreign =
                QStringLiteral("the scan leaves the picture at %1,%2").arg(at.x()).arg(at.y()).toStdString();
            length = i;
        }
        const QRgb pixel = i < length ? shot.pixel(at) : Background;
        if (pixel != Ink && pixel != Background && found.foreign.empty()) {
            found.foreign = QStringLiteral("#%1 at %2,%3")
                                .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'))
                                .arg(at.x())
                                .arg(at.y())
                                .toStdString();
        }
        if (pixel == Ink && start < 0) {
            start = i;
        } else if (pixel != Ink && start >= 0) {
            found.runs.emplace_back(start, i - start);
            start = -1;
        }
    }
    return found;
}

// The window grabbed at the scale the test was given (PEGVAULT_TEST_SCALE), as
// the screen shows it, the board below the menu bar: the seven lines down and
// the seven across all have one weight, the scale rounded to whole device
// pixels, and are drawn crisp.
TEST_F(WindowTest, BoardLinesHaveOneCrispWeight)
{
    const qreal scale = testScale();
    const QImage shot = window->grab().toImage();
    ASSERT_DOUBLE_EQ(shot.devicePixelRatio(), scale);
    const QPoint client = window->clientArea().pos();
    const auto device = [scale](int pixels) { return qRound(pixels * scale); };

    // Across the board through row 3's holes, and down through hole column 1,
    // from the board's first to its last line.
    const Runs down = inkRuns(shot, {device(client.x() + 70), device(client.y() + 300)}, {1, 0}, device(300));
    const Runs across = inkRuns(shot, {device(client.x() + 100), device(client.y() + 40)}, {0, 1}, device(490));
    EXPECT_EQ(down.foreign, "") << "lines down are crisp";
    EXPECT_EQ(across.foreign, "") << "lines across are crisp";
    ASSERT_EQ(down.runs.size(), 7U);
    ASSERT_EQ(across.runs.size(), 7U);

    const int weight = down.runs.front().second;
    EXPECT_EQ(weight, std::lround(scale)) << "device pixels at scale " << scale;
    for (const auto& [first, length] : down.runs) {
        EXPECT_EQ(length, weight) << "line down, " << first << " device pixels into the scan";
    }
    for (const auto& [first, length] : across.runs) {
        EXPECT_EQ(length, weight) << "line across, " << first << " device pixels into the scan";
    }
}

} // namespace
