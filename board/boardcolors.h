// The board's own colours.
#pragma once

#include <QRgb>

namespace pegvault {

// The board's grey, behind everything painted on it, pegs' pictures included.
inline constexpr QRgb BoardGrey = qRgb(0xB9, 0xB9, 0xB9);

} // namespace pegvault
