// Forms: the one mapping of twips to pixels, by the scale that fits a window to its screen.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cmath>

namespace pegvault::forms {

// Places and sizes are kept in twips; the window shows them at whole pixels.
inline constexpr double TwipsPerPixel = 15.0;

// The scale at which a window fits `available`: 1 where it fits as designed,
// else the largest whole sixteenth (so that the board's rows and columns
// keep whole pixels) at which `board`, the part that scales, and `fixed`,
// the part that does not (menu bar, frame), fit together; a quarter at
// least. All in pixels.
double scaleToFit(QSize board, QSize fixed, QSize available);

// The one factor by which a window is drawn smaller than its design, so that
// it fits a small screen: every place, size, font and picture of its
// controls. It is 1, the design itself, wherever the window fits. The window
// owns it and hands it to every control it makes; when the window comes to
// another screen it may change, and each control places and draws itself
// anew on `changed`.
class Scale : public QObject {
    Q_OBJECT

public:
    Scale() = default;

    double factor() const { return m_factor; }
    /* 0 < factor <= 1; `changed` follows when it differs from the factor before */
    void setFactor(double factor);

    int toPixels(double twips) const { return static_cast<int>(std::lround(twips * m_factor / TwipsPerPixel)); }
    QPointF toTwips(QPointF pixels) const { return pixels * (TwipsPerPixel / m_factor); }
    QRect pixelRect(double left, double top, double width, double height) const
    {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
    /* twips: a box in twips */
    QRect pixelRect(const QRectF& twips) const
    {
        return pixelRect(twips.x(), twips.y(), twips.width(), twips.height());
    }

signals:
    void changed();

private:
    double m_factor = 1.0;
};

} // namespace pegvault::forms
