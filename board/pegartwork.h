// The peg pictures, plain or numbered, drawn per device pixel.
#pragma once

#include <QImage>

namespace pegvault {

// The nine peg pictures: the seven code colours and the two score pegs.
enum class PegPicture { Red, Green, Blue, Yellow, Orange, Brown, Purple, Black, White };

// What a code peg shows inside its fill: nothing but the colour, or also the
// number of the key that places it (1 Red ... 7 Purple), for players who tell
// some of the colours apart badly. Score pegs are plain either way.
enum class PegMarks { Plain, Numbered };

inline constexpr int PegPicturePixels = 31;

// The picture for a screen of the given device pixel ratio: the same shape
// drawn on a grid of ceil(31 * ratio) device pixels, with that ratio set, so
// it shows crisp at 31 x 31 logical pixels.
QImage drawPegPicture(PegPicture picture, qreal devicePixelRatio = 1.0, PegMarks marks = PegMarks::Plain);

} // namespace pegvault
