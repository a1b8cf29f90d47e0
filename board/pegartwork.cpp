// The peg pictures, plain or numbered, drawn per device pixel.
#include "board/pegartwork.h"

#include "board/boardcolors.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pegvault {

namespace {

constexpr QRgb Ring = 0xff000000;

// The number of a code peg: 16 logical pixels high in the 22-pixel fill,
// centred on the disc, in a bold face of the desktop's fonts.
constexpr double NumberHeight = 16.0;
constexpr double DiscCentre = 15.0;
// The outline is taken at a large size and scaled down, so that its shape
// does not depend on how a font is hinted at one size or another.
constexpr int OutlinePixelSize = 200;

QRgb fillColour(PegPicture picture)
{
    switch (picture) {
    case PegPicture::Red: return 0xffff0000;
    case PegPicture::Green: return 0xff80c040;
    case PegPicture::Blue: return 0xff0080ff;
    case PegPicture::Yellow: return 0xffffff00;
    case PegPicture::Orange: return 0xffff8000;
    case PegPicture::Brown: return 0xffc08040;
    case PegPicture::Purple: return 0xffec00ff;
    case PegPicture::Black: return 0xff000000;
    case PegPicture::White: return 0xffffffff;
    }
    return BoardGrey;
}

/* 0 for the score pegs, which carry no number */
int keyNumber(PegPicture picture)
{
    switch (picture) {
    case PegPicture::Red: return 1;
    case PegPicture::Green: return 2;
    case PegPicture::Blue: return 3;
    case PegPicture::Yellow: return 4;
    case PegPicture::Orange: return 5;
    case PegPicture::Brown: return 6;
    case PegPicture::Purple: return 7;
    case PegPicture::Black:
    case PegPicture::White: return 0;
    }
    return 0;
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Black or white, whichever stands out more against the fill: black from a
// relative luminance of 0.179 up, where the two contrast ratios meet.
QColor numberInk(QRgb fill)
{
    constexpr double EvenContrastLuminance = 0.179;
    const double luminance = 0.2126 * linear(qRed(fill)) + 0.7152 * linear(qGreen(fill)) + 0.0722 * linear(qBlue(fill));
    return luminance >= EvenContrastLuminance ? QColor(Qt::black) : QColor(Qt::white);
}

// The digit's outline in logical pixels of the picture, centred on the disc.
QPainterPath numberOutline(int number)
{
    QFont font({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(OutlinePixelSize);
    font.setBold(true);
    QPainterPath digits;
    digits.addText(0, 0, font, QStringLiteral("1234567"));
    QPainterPath digit;
    digit.addText(0, 0, font, QString::number(number));
    // A desktop without any font has no outline to give: the peg stays plain.
    if (digits.boundingRect().height() <= 0) {
        return {};
    }
    // One scale for all seven digits, so that they stand equally high.
    const double scale = NumberHeight / digits.boundingRect().height();
    const QRectF box = digit.boundingRect();
    QTransform toDisc;
    toDisc.translate(DiscCentre, DiscCentre);
    toDisc.scale(scale, scale);
    toDisc.translate(-box.center().x(), -box.center().y());
    return toDisc.map(digit);
}

// Drawn in the picture's device pixels by its ratio, below 1 too (a window
// drawn smaller than its design), where a painter would not scale by itself.
void drawNumber(QImage& image, PegPicture picture, QRgb fill, qreal devicePixelRatio)
{
    const int number = keyNumber(picture);
    if (number == 0) {
        return;
    }
    QPainter painter(&image);
    painter.scale(devicePixelRatio, devicePixelRatio);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(numberInk(fill));
    painter.drawPath(numberOutline(number));
}

} // namespace

QImage drawPegPicture(PegPicture picture, qreal devicePixelRatio, PegMarks marks)
{
    // Geometry of the 31 px picture, scaled to device pixels.
    const double centre = DiscCentre * devicePixelRatio;
    const double discRadius = 14.0 * devicePixelRatio;
    // 11.25 rather than 11 keeps the ring exactly 3 px wide over rows 12..18.
    const double fillRadius = 11.25 * devicePixelRatio;
    const int side = static_cast<int>(std::ceil(PegPicturePixels * devicePixelRatio));
    const QRgb fill = fillColour(picture);

    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        const double dy = y + 0.5 - centre;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - centre;
            const double distanceSquared = dx * dx + dy * dy;
            QRgb colour = BoardGrey;
            if (distanceSquared <= fillRadius * fillRadius)
                colour = fill;
            else if (distanceSquared <= discRadius * discRadius)
                colour = Ring;
            // An RGB32 pixel is opaque, as setPixel would make it.
            line[x] = 0xff000000 | colour;
        }
    }
    if (marks == PegMarks::Numbered) {
        drawNumber(image, picture, fill, devicePixelRatio);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace pegvault
