// Forms: an image control, placed in twips.
#include "imagecontrol.h"

#include "imagearray.h"
#include "twips.h"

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

void ImageControl::setLeft(double left)
{
    m_left = left;
    moveToPlace();
}

void ImageControl::setTop(double top)
{
    m_top = top;
    moveToPlace();
}

void ImageControl::moveToPlace() { move(m_array.scale().toPixels(m_left), m_array.scale().toPixels(m_top)); }

void ImageControl::DragDrop(ImageControl& Source, float X, float Y) { m_array.DragDrop(m_index, Source, X, Y); }

void ImageControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_array.pictureAt(devicePixelRatioF()));
}

void ImageControl::mousePressEvent(QMouseEvent* /*event*/) { m_array.MouseDown(m_index); }

} // namespace pegvault::forms
