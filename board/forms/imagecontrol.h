// Forms: an image control, placed in twips.
#pragma once

#include "droptarget.h"

#include <QString>
#include <QWidget>

#include <cstdint>

namespace pegvault::forms {

class ImageArray;

// One element of an image control array: a picture at its natural size,
// placed in twips. It only reports presses and drops to its array.
class ImageControl : public QWidget, public DropTarget {
    Q_OBJECT

public:
    ImageControl(ImageArray& array, std::int16_t index, QWidget* parent);

    std::int16_t Index() const { return m_index; }
    const QString& Tag() const;
    ImageArray& array() const { return m_array; }

    double Left() const { return m_left; }
    double Top() const { return m_top; }
    void setLeft(double left);
    void setTop(double top);
    // Stands at its place in twips by the window's scale of now.
    void moveToPlace();

    void DragDrop(ImageControl& Source, float X, float Y) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ImageArray& m_array;
    std::int16_t m_index;
    double m_left = 0;
    double m_top = 0;
};

} // namespace pegvault::forms
