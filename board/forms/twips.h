// Forms: the one mapping of twips to pixels, by the scale that fits the window to its screen.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cmath>

namespace pegvault::forms {

// Places and sizes are kept in twips; the window shows them at whole pixels.
inline constexpr double TwipsPerPixel = 15.0;

// The one factor by which the whole window is drawn smaller than its design,
// so that it fits a small screen: every place, size, font and picture. It is
// 1, the design itself, wherever the window fits.
double boardScale();
/* 0 < scale <= 1; set before the window's controls are made */
void setBoardScale(double scale);

// The scale at which a window fits `available`: 1 where it fits as designed,
// else the largest whole sixteenth (so that the board's rows and columns
// keep whole pixels) at which `board`, the part that scales, and `fixed`,
// the part that does not (menu bar, frame), fit together; a quarter at
// least. All in pixels.
double scaleToFit(QSize board, QSize fixed, QSize available);

inline int toPixels(double twips) { return static_cast<int>(std::lround(twips * boardScale() / TwipsPerPixel)); }

inline QPointF toTwips(QPointF pixels) { return pixels * (TwipsPerPixel / boardScale()); }

inline QRect pixelRect(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

/* twips: a box in twips */
inline QRect pixelRect(const QRectF& twips) { return pixelRect(twips.x(), twips.y(), twips.width(), twips.height()); }

} // namespace pegvault::forms
