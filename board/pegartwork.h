// The peg pictures, drawn per device pixel.
#pragma once

#include <QImage>

namespace pegvault {

// The nine peg pictures: the seven code colours and the two score pegs.
enum class PegPicture { Red, Green, Blue, Yellow, Orange, Brown, Purple, Black, White };

inline constexpr int PegPicturePixels = 31;

// The picture for a screen of the given device pixel ratio: the same shape
// drawn on a grid of ceil(31 * ratio) device pixels, with that ratio set, so
// it shows crisp at 31 x 31 logical pixels.
QImage drawPegPicture(PegPicture picture, qreal devicePixelRatio = 1.0);

} // namespace pegvault
