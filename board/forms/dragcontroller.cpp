// Forms: the manual drag of an image control, dropped on the control under the pointer.
#include "dragcontroller.h"

#include "imagecontrol.h"
#include "twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace pegvault::forms {

class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

DragController::DragController(QWidget* window, const Scale& scale)
    : QObject(window),
      m_window(window),
      m_scale(scale),
      m_outline(new DragOutline(window))
{
    qApp->installEventFilter(this);
}

DragController::~DragController() { qApp->removeEventFilter(this); }

void DragController::Drag(ImageControl& image, DragAction action)
{
    if (action == DragAction::Cancel) {
        end();
        return;
    }
    m_source = &image;
    m_grabOffset = m_lastPress - QPointF(image.mapToGlobal(QPoint(0, 0)));
    m_outline->resize(image.size());
    // Drawn in the ink of the control it carries, which may differ from the window's.
    QPalette ink = m_outline->palette();
    ink.setColor(QPalette::WindowText, image.palette().color(QPalette::WindowText));
    m_outline->setPalette(ink);
    moveOutline(m_lastPress);
    m_outline->raise();
    m_outline->show();
}

bool DragController::eventFilter(QObject* watched, QEvent* event)
{
    if (dragging() && losesAttention(watched, *event)) {
        abandon();
    }
    if (!watched->isWidgetType()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: m_lastPress = static_cast<QMouseEvent*>(event)->globalPosition(); return false;
    case QEvent::MouseMove:
        if (!dragging()) {
            return false;
        }
        moveOutline(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!dragging() || mouse->buttons() != Qt::NoButton) {
            return false;
        }
        drop(mouse->globalPosition());
        return true;
    }
    default: return false;
    }
}

bool DragController::dragging() const { return !m_outline->isHidden(); }

bool DragController::losesAttention(const QObject* watched, const QEvent& event) const
{
    const QWindow* handle = m_window->windowHandle();
    switch (event.type()) {
    case QEvent::WindowBlocked: return watched == m_window;
    case QEvent::WindowDeactivate: return watched == m_window && QGuiApplication::mouseButtons() == Qt::NoButton;
    case QEvent::Hide: return watched == m_window || watched == m_source.data();
    case QEvent::Show:
        return watched->isWidgetType() && static_cast<const QWidget*>(watched)->windowType() == Qt::Popup;
    case QEvent::Expose: return watched == handle && !handle->isExposed();
    // Every mouse event from the window system reaches a window before any
    // widget: looked at there, each one is judged once.
    case QEvent::MouseMove:
        return watched->isWindowType() && static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        return watched->isWindowType() && mouse.buttons() == mouse.button();
    }
    default: return false;
    }
}

void DragController::moveOutline(QPointF globalPointer)
{
    m_outline->move(m_window->mapFromGlobal(globalPointer - m_grabOffset).toPoint());
}

void DragController::end()
{
    m_source.clear();
    m_outline->hide();
}

void DragController::abandon()
{
    if (!dragging()) {
        return;
    }
    ImageControl* source = m_source.data();
    end();
    if (source != nullptr && m_abandoned) {
        m_abandoned(*source);
    }
}

void DragController::drop(QPointF globalPointer)
{
    ImageControl* source = m_source.data();
    end();
    QWidget* under = QApplication::widgetAt(globalPointer.toPoint());
    if (source == nullptr || under == nullptr || under->window() != m_window) {
        return;
    }
    auto* target = dynamic_cast<DropTarget*>(under);
    if (target == nullptr) {
        return;
    }
    const QPointF at = m_scale.toTwips(under->mapFromGlobal(globalPointer));
    target->DragDrop(*source, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

} // namespace pegvault::forms
