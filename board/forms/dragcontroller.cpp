#include "dragcontroller.h"

#include "imagecontrol.h"
#include "twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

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

DragController::DragController(QWidget* window)
    : QObject(window),
      m_window(window),
      m_outline(new DragOutline(window))
{
    qApp->installEventFilter(this);
}

DragController::~DragController() { qApp->removeEventFilter(this); }

void DragController::Drag(ImageControl& image, DragAction action)
{
    if (action == DragAction::Cancel) {
        End();
        return;
    }
    m_source = &image;
    m_grabOffset = m_lastPress - QPointF(image.mapToGlobal(QPoint(0, 0)));
    m_outline->resize(image.size());
    MoveOutline(m_lastPress);
    m_outline->raise();
    m_outline->show();
}

bool DragController::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: m_lastPress = static_cast<QMouseEvent*>(event)->globalPosition(); return false;
    case QEvent::MouseMove:
        if (m_source.isNull()) {
            return false;
        }
        MoveOutline(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_outline->isHidden() || mouse->buttons() != Qt::NoButton) {
            return false;
        }
        Drop(mouse->globalPosition());
        return true;
    }
    default: return false;
    }
}

void DragController::MoveOutline(QPointF globalPointer)
{
    m_outline->move(m_window->mapFromGlobal(globalPointer - m_grabOffset).toPoint());
}

void DragController::End()
{
    m_source.clear();
    m_outline->hide();
}

void DragController::Drop(QPointF globalPointer)
{
    QPointer<ImageControl> source = m_source;
    End();
    QWidget* under = QApplication::widgetAt(globalPointer.toPoint());
    if (source.isNull() || under == nullptr || under->window() != m_window) {
        return;
    }
    auto* target = dynamic_cast<DropTarget*>(under);
    if (target == nullptr) {
        return;
    }
    const QPointF at = ToTwips(under->mapFromGlobal(globalPointer));
    target->DragDrop(*source, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

} // namespace pegvault::forms
