#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace pegvault::forms {

class ImageControl;
class DragOutline;

enum class DragAction { Cancel = 0, Begin = 1 };

// Manual dragging of images inside one window. Drag(Begin) from a mouse-down
// handler: the pointer then carries an outline of the image, which itself
// stays put. On release, the control right under the pointer gets the drop
// if it is a DropTarget, with the point in twips from its own corner; over
// anything else (a button, a control without a drop handler, the menu bar,
// outside the window) the drag ends without effect.
class DragController : public QObject {
    Q_OBJECT

public:
    explicit DragController(QWidget* window);
    ~DragController() override;

    void Drag(ImageControl& image, DragAction action);
    ImageControl* Source() const { return m_source.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveOutline(QPointF globalPointer);
    void End();
    void Drop(QPointF globalPointer);

    QWidget* m_window;
    DragOutline* m_outline;
    QPointer<ImageControl> m_source;
    QPointF m_lastPress;
    QPointF m_grabOffset;
};

} // namespace pegvault::forms
