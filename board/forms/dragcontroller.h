// Forms: the manual drag of an image control, dropped on the control under the pointer.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

class QWidget;

namespace pegvault::forms {

class ImageControl;
class DragOutline;
class Scale;

enum class DragAction { Cancel = 0, Begin = 1 };

// Manual dragging of images inside one window. Drag(Begin) from a mouse-down
// handler: the pointer then carries an outline of the image, which itself
// stays put. On release, the control right under the pointer gets the drop
// if it is a DropTarget, with the point in twips from its own corner; over
// anything else (a button, a control without a drop handler, the menu bar,
// outside the window) the drag ends without effect.
//
// A drag lives as long as its release can still reach the window. It is
// abandoned, with no drop, as soon as a modal box blocks the window, a popup
// (a menu) takes the mouse, the window is hidden or unmapped, the carried
// image is hidden, or the mouse shows that the button came up unseen: a move
// with no button held, a press of a lone button, or the window deactivated
// with no button held. Another window taking the focus while the button is
// held ends nothing: the release still comes here. The event that told of
// it goes on to where it was sent, so no click is ever taken from the
// player; the owner hears of the abandoned image through onAbandon.
class DragController : public QObject {
    Q_OBJECT

public:
    using AbandonHandler = std::function<void(ImageControl& Source)>;

    /* window: the window whose controls are dragged, drawn at `scale` */
    DragController(QWidget* window, const Scale& scale);
    ~DragController() override;

    void Drag(ImageControl& image, DragAction action);
    ImageControl* Source() const { return m_source.data(); }
    /* true while the pointer carries an outline */
    bool dragging() const;
    void onAbandon(AbandonHandler handler) { m_abandoned = std::move(handler); }
    // Ends the drag, if there is one, as a modal box does: no drop, and the
    // owner hears of the image through onAbandon.
    void abandon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool losesAttention(const QObject* watched, const QEvent& event) const;
    void moveOutline(QPointF globalPointer);
    void end();
    void drop(QPointF globalPointer);

    QWidget* m_window;
    const Scale& m_scale;
    DragOutline* m_outline;
    QPointer<ImageControl> m_source;
    QPointF m_lastPress;
    QPointF m_grabOffset;
    AbandonHandler m_abandoned;
};

} // namespace pegvault::forms
