#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cmath>

namespace pegvault::forms {

// Places and sizes are kept in twips; the window shows them at whole pixels.
inline constexpr double TwipsPerPixel = 15.0;

inline int ToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

inline QPointF ToTwips(QPointF pixels) { return pixels * TwipsPerPixel; }

inline QRect PixelRect(double Left, double Top, double Width, double Height)
{
    return {ToPixels(Left), ToPixels(Top), ToPixels(Width), ToPixels(Height)};
}

} // namespace pegvault::forms
