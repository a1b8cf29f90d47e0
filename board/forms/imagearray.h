// Forms: a control array of images, with Load and Unload.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

class QWidget;

namespace pegvault::forms {

class ImageControl;
class Scale;

// A control array of images. Element 0 is made with the array; Load makes a
// further element as a hidden copy of element 0 (its picture, size, Tag and
// place), Unload destroys one. Elements are numbered 1..32767 by the caller.
// Every element is drawn at the window's scale, and sized and placed anew
// when it changes.
class ImageArray {
public:
    using Picture = std::function<QImage(qreal devicePixelRatio)>;
    using MouseDownHandler = std::function<void(std::int16_t Index)>;
    using DragDropHandler = std::function<void(std::int16_t Index, ImageControl& Source, float X, float Y)>;

    ImageArray(QWidget* parent, const Scale& scale, QString tag, Picture picture, double left, double top,
               bool visible);
    ~ImageArray();
    ImageArray(const ImageArray&) = delete;
    ImageArray& operator=(const ImageArray&) = delete;

    /* nullptr when the element is not loaded */
    ImageControl* operator()(std::int16_t index) const;

    /* 1 <= index; false, and nothing made, when the index is in use */
    bool Load(std::int16_t index);
    /* false when the element does not exist; element 0 is never unloaded */
    bool Unload(std::int16_t index);

    const QString& Tag() const { return m_tag; }
    const Scale& scale() const { return m_scale; }
    std::size_t loadedCount() const { return m_elements.size() - 1; }
    /* 0 when only element 0 exists */
    std::int16_t highestIndex() const { return m_elements.rbegin()->first; }

    // Arrays without a drop handler let drops fall through to nothing.
    void onMouseDown(MouseDownHandler handler) { m_mouseDown = std::move(handler); }
    void onDragDrop(DragDropHandler handler) { m_dragDrop = std::move(handler); }

    const QPixmap& pictureAt(qreal devicePixelRatio);
    // The board needs only which element was pressed: not the button, the
    // shift keys or the place within the picture.
    void MouseDown(std::int16_t Index) const;
    void DragDrop(std::int16_t Index, ImageControl& Source, float X, float Y) const;

private:
    QSize elementSize() const;
    void rescale();

    QWidget* m_parent;
    const Scale& m_scale;
    QMetaObject::Connection m_scaleWatch;
    QString m_tag;
    Picture m_picture;
    // The picture as designed, drawn once for its size and kept until it is
    // first shown on a screen that draws it at that size.
    QImage m_natural;
    QSize m_naturalSize;
    std::map<qreal, QPixmap> m_pictures;
    std::map<std::int16_t, QPointer<ImageControl>> m_elements;
    MouseDownHandler m_mouseDown;
    DragDropHandler m_dragDrop;
};

} // namespace pegvault::forms
