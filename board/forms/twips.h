// Forms: the one mapping of twips to pixels.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cmath>

namespace pegvault::forms {

// Places and sizes are kept in twips; the window shows them at whole pixels.
inline constexpr double TwipsPerPixel = 15.0;

inline int toPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

inline QPointF toTwips(QPointF pixels) { return pixels * TwipsPerPixel; }

inline QRect pixelRect(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace pegvault::forms
