// The numbered peg pictures as players of every colour vision see them: each
// picture is run through a simulation of the vision and compared with the
// others by CIEDE2000, the usual measure of how far apart two colours look.

#include "board/pegartwork.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

using namespace pegvault;

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix matrix; // applied to linear RGB
};

void PrintTo(const Vision& vision, std::ostream* os) { *os << vision.name; }

// Dichromacies as Machado, Oliveira and Fernandes (2009) simulate them at
// severity 1.0, and no colour vision at all as the luminance alone.
constexpr std::array<Vision, 5> Visions{{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    {"achromatopsia", {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}}},
}};

// Two pictures look apart when this many of their pixels differ by this much.
constexpr double ApartDifference = 20.0;
constexpr int ApartPixels = 12;

struct CodePeg {
    PegPicture picture;
    int key;
    const char* name;
};

void PrintTo(const CodePeg& peg, std::ostream* os) { *os << peg.name; }

constexpr std::array<CodePeg, 7> CodePegs{{
    {PegPicture::Red, 1, "Red"},
    {PegPicture::Green, 2, "Green"},
    {PegPicture::Blue, 3, "Blue"},
    {PegPicture::Yellow, 4, "Yellow"},
    {PegPicture::Orange, 5, "Orange"},
    {PegPicture::Brown, 6, "Brown"},
    {PegPicture::Purple, 7, "Purple"},
}};

// One and two device pixels to the pixel, and a fractional scale between.
constexpr std::array<qreal, 3> Ratios{1.0, 1.5, 2.0};

// "Red_at_150": a case named after its subject and its scale in percent.
template <typename Info> std::string caseName(const Info& info)
{
    return std::string(std::get<0>(info.param).name) + "_at_" +
           std::to_string(static_cast<int>(std::get<1>(info.param) * 100));
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using Linear = std::array<double, 3>;

Linear seen(QRgb rgb, const Vision& vision)
{
    const Linear in{linear(qRed(rgb)), linear(qGreen(rgb)), linear(qBlue(rgb))};
    Linear out{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& row = vision.matrix.at(i);
        out.at(i) = std::clamp(row[0] * in[0] + row[1] * in[1] + row[2] * in[2], 0.0, 1.0);
    }
    return out;
}

double luminance(const Linear& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

double contrastRatio(const Linear& a, const Linear& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Lab {
    double L, a, b;
};

// CIE L*a*b* under D65, from linear sRGB.
Lab toLab(const Linear& c)
{
    const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
    constexpr double Delta = 6.0 / 29.0;
    const auto f = [](double t) {
        return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Sharma, Wu and Dalal's statement of CIEDE2000 (2005), with kL = kC = kH = 1.
double ciede2000(const Lab& one, const Lab& two)
{
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const double cBar = (std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(pow7(cBar) / (pow7(cBar) + pow7(25))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b);
    const double c2 = std::hypot(a2, two.b);
    const auto hue = [](double b, double a) {
        return a == 0 && b == 0 ? 0.0 : std::fmod(degrees(std::atan2(b, a)) + 360, 360);
    };
    const double h1 = hue(one.b, a1);
    const double h2 = hue(two.b, a2);

    const double dL = two.L - one.L;
    const double dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double lBar = (one.L + two.L) / 2;
    const double cBarPrime = (c1 + c2) / 2;
    double hBar = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hBar = (h1 + h2) / 2;
        else
            hBar = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hBar - 30)) + 0.24 * std::cos(radians(2 * hBar)) +
                     0.32 * std::cos(radians(3 * hBar + 6)) - 0.20 * std::cos(radians(4 * hBar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(pow7(cBarPrime) / (pow7(cBarPrime) + pow7(25)));
    const double sL = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sC = 1 + 0.045 * cBarPrime;
    const double sH = 1 + 0.015 * cBarPrime * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

double difference(QRgb one, QRgb two, const Vision& vision)
{
    return ciede2000(toLab(seen(one, vision)), toLab(seen(two, vision)));
}

QImage numbered(const CodePeg& peg, qreal ratio) { return drawPegPicture(peg.picture, ratio, PegMarks::Numbered); }

QRgb fillOf(const CodePeg& peg) { return drawPegPicture(peg.picture).pixel(15, 15); }

// Black or white, whichever keeps the higher contrast with the fill in the
// vision where it is lowest.
QRgb bestInk(QRgb fill)
{
    const auto leastContrast = [fill](QRgb ink) {
        double least = 1e9;
        for (const Vision& vision : Visions) {
            least = std::min(least, contrastRatio(seen(fill, vision), seen(ink, vision)));
        }
        return least;
    };
    return leastContrast(qRgb(0, 0, 0)) >= leastContrast(qRgb(255, 255, 255)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

// Device pixels well inside the fill, clear of the ring's edge.
bool insideFill(int x, int y, qreal ratio)
{
    const double dx = x + 0.5 - 15.0 * ratio;
    const double dy = y + 0.5 - 15.0 * ratio;
    return std::hypot(dx, dy) < 11.25 * ratio - 1.0;
}

// How much of each device pixel inside the fill is ink, 0 to 1, read back
// along the line from the fill to the ink; -1 for a pixel off that line.
std::vector<std::vector<double>> inkCover(const QImage& image, QRgb fill, QRgb ink, qreal ratio)
{
    std::vector<std::vector<double>> cover(image.height(), std::vector<double>(image.width(), 0.0));
    const std::array<int, 3> from{qRed(fill), qGreen(fill), qBlue(fill)};
    const std::array<int, 3> to{qRed(ink), qGreen(ink), qBlue(ink)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!insideFill(x, y, ratio)) {
                continue;
            }
            const QRgb p = image.pixel(x, y);
            const std::array<int, 3> at{qRed(p), qGreen(p), qBlue(p)};
            double share = -1;
            for (std::size_t c = 0; c < 3; ++c) {
                if (from.at(c) != to.at(c)) {
                    share = double(at.at(c) - from.at(c)) / (to.at(c) - from.at(c));
                    break;
                }
            }
            for (std::size_t c = 0; c < 3 && share >= 0; ++c) {
                const double expected = from.at(c) + share * (to.at(c) - from.at(c));
                if (std::abs(expected - at.at(c)) > 2.5 || share > 1.0) {
                    share = -1;
                }
            }
            cover.at(y).at(x) = share;
        }
    }
    return cover;
}

// The pairs of pictures that do not look apart, "" when every pair does.
std::string lookAlike(PegMarks marks, const Vision& vision, qreal ratio)
{
    std::string alike;
    for (std::size_t i = 0; i < CodePegs.size(); ++i) {
        const QImage one = drawPegPicture(CodePegs.at(i).picture, ratio, marks);
        for (std::size_t j = i + 1; j < CodePegs.size(); ++j) {
            const QImage two = drawPegPicture(CodePegs.at(j).picture, ratio, marks);
            int apart = 0;
            for (int y = 0; y < one.height(); ++y) {
                for (int x = 0; x < one.width(); ++x) {
                    apart += difference(one.pixel(x, y), two.pixel(x, y), vision) >= ApartDifference ? 1 : 0;
                }
            }
            if (apart < ApartPixels) {
                alike += std::string(CodePegs.at(i).name) + "/" + CodePegs.at(j).name + ": " + std::to_string(apart) +
                         " pixels apart; ";
            }
        }
    }
    return alike;
}

class NumberedPairs : public testing::TestWithParam<std::tuple<Vision, qreal>> {};

TEST_P(NumberedPairs, EveryPairLooksApartAtADozenPixels)
{
    const auto& [vision, ratio] = GetParam();
    EXPECT_EQ(lookAlike(PegMarks::Numbered, vision, ratio), "");
}

INSTANTIATE_TEST_SUITE_P(AllVisions, NumberedPairs,
                         testing::Combine(testing::ValuesIn(Visions), testing::ValuesIn(Ratios)),
                         [](const auto& info) { return caseName(info); });

// What the number is for: the plain pictures of red and brown, among others,
// look alike to a deuteranope.
TEST(PlainPairs, RedAndBrownLookAlikeToADeuteranope)
{
    const std::string alike = lookAlike(PegMarks::Plain, Visions.at(2), 1.0);
    EXPECT_NE(alike.find("Red/Brown"), std::string::npos) << alike;
}

class NumberedPeg : public testing::TestWithParam<std::tuple<CodePeg, qreal>> {
protected:
    CodePeg peg = std::get<0>(GetParam());
    qreal ratio = std::get<1>(GetParam());
    QImage image = numbered(peg, ratio);
    QRgb fill = fillOf(peg);
    QRgb ink = bestInk(fill);
};

TEST_P(NumberedPeg, IsInkOnFillOnly)
{
    const auto cover = inkCover(image, fill, ink, ratio);
    int solid = 0;
    std::string foreign;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double share = cover.at(y).at(x);
            if (share < 0)
                foreign += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
            solid += share > 0.99 ? 1 : 0;
        }
    }
    EXPECT_EQ(foreign, "") << "pixels neither fill nor " << (ink == qRgb(0, 0, 0) ? "black" : "white") << " ink";
    // A bold digit: a good part of it in solid ink.
    EXPECT_GE(solid, 25 * ratio * ratio);
}

// The first and last rows and columns where pixels are mostly ink.
struct InkBox {
    int top;
    int bottom;
    int left;
    int right;
};

InkBox inkBox(const std::vector<std::vector<double>>& cover)
{
    InkBox box{int(cover.size()), -1, int(cover.front().size()), -1};
    for (int y = 0; y < int(cover.size()); ++y) {
        for (int x = 0; x < int(cover.at(y).size()); ++x) {
            if (cover.at(y).at(x) >= 0.5) {
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
            }
        }
    }
    return box;
}

TEST_P(NumberedPeg, NumberIs14To16PixelsHighInTheMiddle)
{
    const InkBox box = inkBox(inkCover(image, fill, ink, ratio));
    const double height = (box.bottom - box.top + 1) / ratio;
    EXPECT_GE(height, 14.0);
    EXPECT_LE(height, 16.0);
    EXPECT_NEAR((box.top + box.bottom + 1) / 2.0 / ratio, 15.0, 1.0);
    EXPECT_NEAR((box.left + box.right + 1) / 2.0 / ratio, 15.0, 1.0);
}

// The ink of a digit, scaled to its height and centred, on a square grid.
constexpr int Grid = 24;
using Shape = std::array<std::array<double, Grid>, Grid>;

Shape shapeOf(const std::vector<std::vector<double>>& cover)
{
    const InkBox box = inkBox(cover);
    const int top = box.top;
    const double side = box.bottom - box.top + 1;
    const double middle = (box.left + box.right + 1) / 2.0;
    Shape shape{};
    for (int gy = 0; gy < Grid; ++gy) {
        for (int gx = 0; gx < Grid; ++gx) {
            const int y = top + int((gy + 0.5) * side / Grid);
            const int x = int(middle + (gx + 0.5 - Grid / 2.0) * side / Grid);
            const bool inside = y >= 0 && y < int(cover.size()) && x >= 0 && x < int(cover.at(y).size());
            shape.at(gy).at(gx) = inside ? std::max(0.0, cover.at(y).at(x)) : 0.0;
        }
    }
    return shape;
}

// The digits 0 to 9 as another face writes them, large, black on white.
Shape referenceDigit(const QString& family, int digit)
{
    constexpr int Size = 120;
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(Size * 3 / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(digit));
    painter.end();
    std::vector<std::vector<double>> cover(Size, std::vector<double>(Size));
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            cover.at(y).at(x) = 1.0 - qGray(image.pixel(x, y)) / 255.0;
    return shapeOf(cover);
}

double distance(const Shape& one, const Shape& two)
{
    double sum = 0;
    for (int y = 0; y < Grid; ++y)
        for (int x = 0; x < Grid; ++x)
            sum += std::abs(one.at(y).at(x) - two.at(y).at(x));
    return sum;
}

// Read as a player would: of the ten digits of two other faces, the one the
// number looks most like is its own key.
TEST_P(NumberedPeg, ReadsAsItsKey)
{
    const Shape number = shapeOf(inkCover(image, fill, ink, ratio));
    for (const QString& family : {QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono")}) {
        SCOPED_TRACE(family.toStdString());
        int nearest = -1;
        double nearestDistance = 1e9;
        for (int digit = 0; digit <= 9; ++digit) {
            const double d = distance(number, referenceDigit(family, digit));
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = digit;
            }
        }
        EXPECT_EQ(nearest, peg.key);
    }
}

INSTANTIATE_TEST_SUITE_P(CodePegs, NumberedPeg,
                         testing::Combine(testing::ValuesIn(CodePegs), testing::ValuesIn(Ratios)),
                         [](const auto& info) { return caseName(info); });

// Score pegs stay plain: black and white already differ for every vision.
TEST(NumberedScorePegs, AreThePlainPictures)
{
    for (const PegPicture picture : {PegPicture::Black, PegPicture::White}) {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            EXPECT_EQ(drawPegPicture(picture, ratio, PegMarks::Numbered), drawPegPicture(picture, ratio));
        }
    }
}

} // namespace
