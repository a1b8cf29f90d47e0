// Forms: a thin frame around a place of the board.
#include "focusframe.h"

#include <QPainter>

namespace pegvault::forms {

namespace {

// Pixels between the box's edge and the frame, clear of lines on that edge.
constexpr int Inset = 3;

} // namespace

FocusFrame::FocusFrame(QWidget* parent, const Scale& scale)
    : QWidget(parent),
      m_place(*this, scale)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void FocusFrame::surround(double left, double top, double width, double height)
{
    m_place.set({left, top, width, height});
}

void FocusFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Dotted in the ink of what it lies on, the way a focused control is
    // marked, and told apart from that control's own solid lines.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
    painter.drawRect(rect().adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
}

} // namespace pegvault::forms
