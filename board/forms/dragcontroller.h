#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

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
//
// A drag lives only while the window has the player's attention. It is
// abandoned, with no drop, as soon as a modal box blocks the window, the
// window is deactivated, hidden or unmapped, or the mouse shows that the
// button came up unseen: a move with no button held, or a press of a lone
// button. The event that told of it goes on to where it was sent, so no
// click is ever taken from the player; the owner hears of the abandoned
// image through onAbandon.
class DragController : public QObject {
    Q_OBJECT

public:
    using AbandonHandler = std::function<void(ImageControl& Source)>;

    explicit DragController(QWidget* window);
    ~DragController() override;

    void Drag(ImageControl& image, DragAction action);
    ImageControl* Source() const { return m_source.data(); }
    /* true while the pointer carries an outline */
    bool dragging() const;
    void onAbandon(AbandonHandler handler) { m_abandoned = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool losesAttention(const QObject* watched, const QEvent& event) const;
    void moveOutline(QPointF globalPointer);
    void end();
    void abandon();
    void drop(QPointF globalPointer);

    QWidget* m_window;
    DragOutline* m_outline;
    QPointer<ImageControl> m_source;
    QPointF m_lastPress;
    QPointF m_grabOffset;
    AbandonHandler m_abandoned;
};

} // namespace pegvault::forms
