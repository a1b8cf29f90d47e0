// Tests: the peg pictures, plain ones pinned picture for picture.
#include "board/pegartwork.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSize>

#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace pegvault;

namespace {

constexpr QRgb Background = 0xffb9b9b9;
constexpr QRgb Black = 0xff000000;

struct Peg {
    PegPicture picture;
    QRgb fill;
    const char* name;
};

void PrintTo(const Peg& peg, std::ostream* os) { *os << peg.name; }

const std::array<Peg, 9> Pegs{{
    {PegPicture::Red, 0xffff0000, "Red"},
    {PegPicture::Green, 0xff80c040, "Green"},
    {PegPicture::Blue, 0xff0080ff, "Blue"},
    {PegPicture::Yellow, 0xffffff00, "Yellow"},
    {PegPicture::Orange, 0xffff8000, "Orange"},
    {PegPicture::Brown, 0xffc08040, "Brown"},
    {PegPicture::Purple, 0xffec00ff, "Purple"},
    {PegPicture::White, 0xffffffff, "White"},
    {PegPicture::Black, 0xff000000, "Black"},
}};

std::string hex(QRgb rgb) { return QString::number(rgb, 16).toStdString(); }

// Lists the pixels among (xs x ys) that are not `expected`, or "" when all are.
std::string wrongPixels(const QImage& image, const std::vector<int>& xs, const std::vector<int>& ys, QRgb expected)
{
    std::string wrong;
    for (const int y : ys) {
        for (const int x : xs) {
            const QRgb actual = image.pixel(x, y);
            if (actual != expected)
                wrong += "(" + std::to_string(x) + "," + std::to_string(y) + ")=" + hex(actual) + " ";
        }
    }
    return wrong;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

// Pixels other than background, black and the fill: blended or stray colours.
std::string foreignPixels(const QImage& image, QRgb fill)
{
    std::string foreign;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb actual = image.pixel(x, y);
            if (actual != Background && actual != Black && actual != fill)
                foreign += "(" + std::to_string(x) + "," + std::to_string(y) + ")=" + hex(actual) + " ";
        }
    }
    return foreign;
}

// Mirrors about the disc centre: device pixel x maps to last - x.
std::string asymmetries(const QImage& image, int last)
{
    std::string asymmetric;
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            if (image.pixel(x, y) != image.pixel(last - x, y))
                asymmetric += "left-right (" + std::to_string(x) + "," + std::to_string(y) + ") ";
            if (image.pixel(x, y) != image.pixel(x, last - y))
                asymmetric += "top-bottom (" + std::to_string(x) + "," + std::to_string(y) + ") ";
        }
    }
    return asymmetric;
}

class PegPictureAtRatio1 : public testing::TestWithParam<Peg> {
protected:
    QImage image = drawPegPicture(GetParam().picture);
    QRgb fill = GetParam().fill;
};

TEST_P(PegPictureAtRatio1, IsOpaque31By31)
{
    EXPECT_EQ(image.size(), QSize(31, 31));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 1.0);
    EXPECT_FALSE(image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
}

TEST_P(PegPictureAtRatio1, HasOnlyBackgroundRingAndFill) { EXPECT_EQ(foreignPixels(image, fill), ""); }

TEST_P(PegPictureAtRatio1, BackgroundAroundTheDisc)
{
    const std::vector<int> all = range(0, 30);
    const std::vector<int> border{0, 29, 30};
    EXPECT_EQ(wrongPixels(image, all, border, Background), "");
    EXPECT_EQ(wrongPixels(image, border, all, Background), "");
    EXPECT_EQ(wrongPixels(image, {1, 28}, {1, 28}, Background), "");
}

TEST_P(PegPictureAtRatio1, RingIsThreePixelsAtEachSide)
{
    const std::vector<int> sides{1, 2, 3, 26, 27, 28};
    const std::vector<int> middle = range(12, 18);
    const std::vector<int> centre{14, 15};
    EXPECT_EQ(wrongPixels(image, sides, middle, Black), "");
    EXPECT_EQ(wrongPixels(image, centre, sides, Black), "");
    EXPECT_EQ(wrongPixels(image, {4, 25}, middle, fill), "");
    EXPECT_EQ(wrongPixels(image, middle, {4, 25}, fill), "");
}

TEST_P(PegPictureAtRatio1, FillSpansRowsAndColumns4To25)
{
    const std::vector<int> span = range(4, 25);
    const std::vector<int> centre{14, 15};
    EXPECT_EQ(wrongPixels(image, centre, span, fill), "");
    EXPECT_EQ(wrongPixels(image, span, centre, fill), "");
}

TEST_P(PegPictureAtRatio1, IsSymmetric) { EXPECT_EQ(asymmetries(image, 29), ""); }

INSTANTIATE_TEST_SUITE_P(AllPegs, PegPictureAtRatio1, testing::ValuesIn(Pegs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PegPictureHighDpi, DrawsOnDeviceGridShownAt31LogicalPixels)
{
    const std::vector<std::pair<qreal, int>> cases{{1.25, 39}, {1.5, 47}, {2.0, 62}, {3.0, 93}};
    for (const auto& [ratio, side] : cases) {
        SCOPED_TRACE(ratio);
        const QImage image = drawPegPicture(PegPicture::Green, ratio);
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
        EXPECT_FALSE(image.hasAlphaChannel());
    }
}

// One horizontal line through the centre, in device pixels: the disc starts at
// discStart, the fill at fillStart, and the far side mirrors about `last`.
struct DeviceGrid {
    qreal ratio;
    int last;
    int centreLine;
    int discStart;
    int fillStart;
};

void PrintTo(const DeviceGrid& grid, std::ostream* os) { *os << "ratio " << grid.ratio; }

const std::array<DeviceGrid, 3> Grids{{
    {1.5, 44, 22, 1, 6},
    {2.0, 59, 29, 2, 8},
    {3.0, 89, 44, 3, 11},
}};

class PegPictureOnDeviceGrid : public testing::TestWithParam<std::tuple<Peg, DeviceGrid>> {
protected:
    Peg peg = std::get<0>(GetParam());
    DeviceGrid grid = std::get<1>(GetParam());
    QImage image = drawPegPicture(peg.picture, grid.ratio);
};

TEST_P(PegPictureOnDeviceGrid, IsCrisp) { EXPECT_EQ(foreignPixels(image, peg.fill), ""); }

TEST_P(PegPictureOnDeviceGrid, IsSymmetric) { EXPECT_EQ(asymmetries(image, grid.last), ""); }

TEST_P(PegPictureOnDeviceGrid, KeepsRingAndFillProportions)
{
    const int side = image.width();
    const auto mirror = [this](int x) { return grid.last - x; };
    const std::vector<std::tuple<int, int, QRgb>> segments{
        {0, grid.discStart - 1, Background},
        {grid.discStart, grid.fillStart - 1, Black},
        {grid.fillStart, mirror(grid.fillStart), peg.fill},
        {mirror(grid.fillStart) + 1, mirror(grid.discStart), Black},
        {mirror(grid.discStart) + 1, side - 1, Background},
    };
    for (const auto& [first, last, colour] : segments) {
        const std::vector<int> span = range(first, last);
        EXPECT_EQ(wrongPixels(image, span, {grid.centreLine}, colour), "");
        EXPECT_EQ(wrongPixels(image, {grid.centreLine}, span, colour), "");
    }
}

std::string gridTestName(const testing::TestParamInfo<std::tuple<Peg, DeviceGrid>>& info)
{
    const auto& [peg, grid] = info.param;
    return std::string(peg.name) + "_x" + std::to_string(static_cast<int>(grid.ratio * 100));
}

INSTANTIATE_TEST_SUITE_P(AllPegs, PegPictureOnDeviceGrid,
                         testing::Combine(testing::ValuesIn(Pegs), testing::ValuesIn(Grids)), gridTestName);

// The plain pictures, pixel for pixel as the game has always drawn them, at
// the scales a desktop sets: the first 16 hex digits of a SHA-256 over their
// device pixels at every ratio in turn.
struct Pinned {
    PegPicture picture;
    const char* digest;
    const char* name;
};

const std::array<Pinned, 9> PinnedPictures{{
    {PegPicture::Red, "be55dd056ade84b3", "Red"},
    {PegPicture::Green, "2bdf07b809b8a968", "Green"},
    {PegPicture::Blue, "48fca5c791c1d5be", "Blue"},
    {PegPicture::Yellow, "42c8275bacd0e3bf", "Yellow"},
    {PegPicture::Orange, "655dd2e09e10c736", "Orange"},
    {PegPicture::Brown, "3a1817d506a53bb9", "Brown"},
    {PegPicture::Purple, "ef59f41c6533c360", "Purple"},
    {PegPicture::Black, "2b1d05fff1322735", "Black"},
    {PegPicture::White, "f9923d6a4801cecd", "White"},
}};

std::string digestOf(PegPicture picture, PegMarks marks)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        const QImage image = drawPegPicture(picture, ratio, marks);
        for (int y = 0; y < image.height(); ++y) {
            hash.addData(
                QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4));
        }
    }
    return hash.result().toHex().left(16).toStdString();
}

TEST(PlainPegPictures, ArePixelForPixelAsBefore)
{
    for (const Pinned& pinned : PinnedPictures) {
        SCOPED_TRACE(pinned.name);
        EXPECT_EQ(digestOf(pinned.picture, PegMarks::Plain), pinned.digest);
    }
}

} // namespace
