// The peg pictures, drawn per device pixel.
#include "board/pegartwork.h"

#include "board/boardcolors.h"

#include <cmath>

namespace pegvault {

namespace {

constexpr QRgb Ring = 0xff000000;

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

} // namespace

QImage drawPegPicture(PegPicture picture, qreal devicePixelRatio)
{
    // Geometry of the 31 px picture, scaled to device pixels.
    const double centre = 15.0 * devicePixelRatio;
    const double discRadius = 14.0 * devicePixelRatio;
    // 11.25 rather than 11 keeps the ring exactly 3 px wide over rows 12..18.
    const double fillRadius = 11.25 * devicePixelRatio;
    const int side = static_cast<int>(std::ceil(PegPicturePixels * devicePixelRatio));
    const QRgb fill = fillColour(picture);

    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        const double dy = y + 0.5 - centre;
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - centre;
            const double distanceSquared = dx * dx + dy * dy;
            QRgb colour = BoardGrey;
            if (distanceSquared <= fillRadius * fillRadius)
                colour = fill;
            else if (distanceSquared <= discRadius * discRadius)
                colour = Ring;
            image.setPixel(x, y, colour);
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace pegvault
