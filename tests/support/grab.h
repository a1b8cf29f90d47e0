// Test harness: what the screen shows of a widget, read at the widget's own places.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

namespace pegvault::testing {

// A picture of a widget as the screen shows it, in device pixels, read at
// the widget's own (logical) places: each place reads the device pixel under
// its top-left corner. A place outside the picture reads as no colour at all
// (an invalid QColor, unlike any pixel) and fails the test, once for each
// picture, so that a scan that runs past the edge ends as at any other
// change and says where it went.
class Grab {
public:
    explicit Grab(QImage image);
    // What the widget draws, as QWidget::grab gives it.
    static Grab of(QWidget& widget);

    QColor at(int x, int y) const;
    QColor at(QPoint place) const { return at(place.x(), place.y()); }
    bool contains(QPoint place) const;
    // The places of the picture.
    QRect rect() const;
    // Device pixels to the place.
    qreal ratio() const { return m_image.devicePixelRatio(); }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    mutable bool m_toldOutside = false;
};

} // namespace pegvault::testing
