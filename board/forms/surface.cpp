// Forms: the client area, with its lines and its drops.
#include "surface.h"

#include "twips.h"

#include <QPainter>

#include <algorithm>

namespace pegvault::forms {

Surface::Surface(QWidget* parent, const Scale& scale)
    : QWidget(parent),
      m_scale(scale)
{
    connect(&m_scale, &Scale::changed, this, qOverload<>(&QWidget::update));
}

void Surface::setLines(std::vector<Line> lines)
{
    m_lines = std::move(lines);
    update();
}

void Surface::paintEvent(QPaintEvent* /*event*/)
{
    // Drawn in whole device pixels, as filled rectangles with both ends
    // included, so every line has the same weight and stays crisp at any
    // scale: one device pixel per whole step of scale, at least one.
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const int weight = std::max(1, qRound(ratio));
    const auto device = [this, ratio](double twips) { return qRound(m_scale.toPixels(twips) * ratio); };
    painter.scale(1.0 / ratio, 1.0 / ratio);
    const QColor ink = palette().color(QPalette::WindowText);
    for (const Line& line : m_lines) {
        const int x1 = device(std::min(line.X1, line.X2));
        const int y1 = device(std::min(line.Y1, line.Y2));
        const int x2 = device(std::max(line.X1, line.X2));
        const int y2 = device(std::max(line.Y1, line.Y2));
        painter.fillRect(QRect(x1, y1, x2 - x1 + weight, y2 - y1 + weight), ink);
    }
}

} // namespace pegvault::forms
