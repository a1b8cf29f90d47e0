// Forms: a control array of images, with Load and Unload.
#include "imagearray.h"

#include "imagecontrol.h"
#include "twips.h"

#include <cmath>
#include <utility>

namespace pegvault::forms {

ImageArray::ImageArray(QWidget* parent, const Scale& scale, QString tag, Picture picture, double left, double top,
                       bool visible)
    : m_parent(parent),
      m_scale(scale),
      m_tag(std::move(tag)),
      m_picture(std::move(picture)),
      m_natural(m_picture(1.0)),
      m_naturalSize(m_natural.size())
{
    auto* design = new ImageControl(*this, 0, m_parent);
    design->resize(elementSize());
    design->setLeft(left);
    design->setTop(top);
    design->setVisible(visible);
    m_elements.emplace(0, design);
    m_scaleWatch = QObject::connect(&m_scale, &Scale::changed, m_parent, [this] { rescale(); });
}

ImageArray::~ImageArray()
{
    QObject::disconnect(m_scaleWatch);
    for (auto& [index, element] : m_elements) {
        delete element.data();
    }
}

ImageControl* ImageArray::operator()(std::int16_t index) const
{
    const auto found = m_elements.find(index);
    return found == m_elements.end() ? nullptr : found->second.data();
}

// Drawn smaller, the control keeps to the whole pixels that every screen's
// picture covers.
QSize ImageArray::elementSize() const
{
    return {int(std::floor(m_naturalSize.width() * m_scale.factor())),
            int(std::floor(m_naturalSize.height() * m_scale.factor()))};
}

// The pictures already drawn stay: each is kept for the device pixels it
// was drawn for.
void ImageArray::rescale()
{
    const QSize size = elementSize();
    for (auto& [index, element] : m_elements) {
        if (element != nullptr) {
            element->resize(size);
            element->moveToPlace();
            element->update();
        }
    }
}

bool ImageArray::Load(std::int16_t index)
{
    if (index < 1 || m_elements.contains(index)) {
        return false;
    }
    const ImageControl& design = *m_elements.at(0);
    auto* element = new ImageControl(*this, index, m_parent);
    element->resize(design.size());
    element->setLeft(design.Left());
    element->setTop(design.Top());
    element->hide();
    m_elements.emplace(index, element);
    return true;
}

bool ImageArray::Unload(std::int16_t index)
{
    const auto found = m_elements.find(index);
    if (index < 1 || found == m_elements.end()) {
        return false;
    }
    // The element may be the one whose event is being handled: it leaves the
    // array now and is deleted once control is back in the event loop.
    ImageControl* element = found->second.data();
    m_elements.erase(found);
    if (element != nullptr) {
        element->hide();
        element->deleteLater();
    }
    return true;
}

// A window drawn smaller has its pictures drawn afresh on the fewer device
// pixels, never shrunk from the design's, so they stay crisp.
const QPixmap& ImageArray::pictureAt(qreal devicePixelRatio)
{
    const qreal drawn = devicePixelRatio * m_scale.factor();
    auto found = m_pictures.find(drawn);
    if (found == m_pictures.end()) {
        QImage picture = drawn == 1.0 && !m_natural.isNull() ? std::exchange(m_natural, QImage()) : m_picture(drawn);
        picture.setDevicePixelRatio(devicePixelRatio);
        found = m_pictures.emplace(drawn, QPixmap::fromImage(std::move(picture))).first;
    }
    return found->second;
}

void ImageArray::MouseDown(std::int16_t Index) const
{
    if (m_mouseDown) {
        m_mouseDown(Index);
    }
}

void ImageArray::DragDrop(std::int16_t Index, ImageControl& Source, float X, float Y) const
{
    if (m_dragDrop) {
        m_dragDrop(Index, Source, X, Y);
    }
}

} // namespace pegvault::forms
