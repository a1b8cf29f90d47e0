#include "imagecontrol.h"

#include "imagearray.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace pegvault::forms {

ImageControl::ImageControl(ImageArray& array, std::int16_t index, QWidget* parent)
    : QWidget(parent),
      m_array(array),
      m_index(index)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QString& ImageControl::Tag() const { return m_array.Tag(); }

void ImageControl::SetLeft(double Left)
{
    m_left = Left;
    MoveToPlace();
}

void ImageControl::SetTop(double Top)
{
    m_top = Top;
    MoveToPlace();
}

void ImageControl::MoveToPlace() { move(ToPixels(m_left), ToPixels(m_top)); }

void ImageControl::DragDrop(ImageControl& Source, float X, float Y) { m_array.DragDrop(m_index, Source, X, Y); }

void ImageControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_array.PictureAt(devicePixelRatioF()));
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = ToTwips(event->position());
    m_array.MouseDown(m_index, event->button(), event->modifiers(), static_cast<float>(at.x()),
                      static_cast<float>(at.y()));
}

} // namespace pegvault::forms
