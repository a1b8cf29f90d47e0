#include "surface.h"

#include "twips.h"

#include <QPainter>

#include <algorithm>

namespace pegvault::forms {

Surface::Surface(QWidget* parent)
    : QWidget(parent)
{
}

void Surface::SetLines(std::vector<Line> lines)
{
    m_lines = std::move(lines);
    update();
}

void Surface::DragDrop(ImageControl& Source, float X, float Y)
{
    if (m_dragDrop) {
        m_dragDrop(Source, X, Y);
    }
}

void Surface::paintEvent(QPaintEvent* /*event*/)
{
    // One pixel wide, both ends drawn, as filled rectangles so they stay
    // crisp at any device pixel ratio.
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    for (const Line& line : m_lines) {
        const int x1 = ToPixels(std::min(line.X1, line.X2));
        const int y1 = ToPixels(std::min(line.Y1, line.Y2));
        const int x2 = ToPixels(std::max(line.X1, line.X2));
        const int y2 = ToPixels(std::max(line.Y1, line.Y2));
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), ink);
    }
}

} // namespace pegvault::forms
