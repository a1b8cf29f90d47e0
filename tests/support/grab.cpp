// Test harness: what the screen shows of a widget, read at the widget's own places.
#include "tests/support/grab.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace pegvault::testing {

Grab::Grab(QImage image)
    : m_image(std::move(image))
{
}

Grab Grab::of(QWidget& widget) { return Grab(widget.grab().toImage()); }

QRect Grab::rect() const
{
    return {0, 0, int(std::floor(m_image.width() / ratio())), int(std::floor(m_image.height() / ratio()))};
}

bool Grab::contains(QPoint place) const { return rect().contains(place); }

QColor Grab::at(int x, int y) const
{
    const QPoint device(int(std::floor(x * ratio())), int(std::floor(y * ratio())));
    if (!m_image.valid(device)) {
        if (!m_toldOutside) {
            m_toldOutside = true;
            ADD_FAILURE() << "read at " << x << "," << y << ", outside the picture of " << rect().width() << "x"
                          << rect().height() << " places";
        }
        return {};
    }
    return m_image.pixelColor(device);
}

} // namespace pegvault::testing
