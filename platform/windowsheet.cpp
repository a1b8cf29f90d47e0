// Platform: a box shown inside its window instead of as a window of its own.
#include "windowsheet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace pegvault::platform {

WindowSheet::WindowSheet(QWidget& window, QWidget& box, const QString& title)
    : m_window(window),
      m_box(box),
      m_focus(window.focusWidget()),
      m_boxParent(box.parentWidget()),
      m_boxFlags(box.windowFlags()),
      m_cover(new QWidget(&window)),
      m_sheet(new QFrame(m_cover))
{
    // Everything else in the window stops taking the mouse, the keys and
    // their shortcuts.
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget != m_cover && !widget->isWindow() && widget->isEnabled()) {
            widget->setEnabled(false);
            m_disabled.append(widget);
        }
    }
    m_cover->setGeometry(window.rect());
    m_sheet->setFrameShape(QFrame::Box);
    m_sheet->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(m_sheet);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* caption = new QLabel(title, m_sheet);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);
    box.setParent(m_sheet, Qt::Widget);
    box.setAccessibleName(title);
    layout->addWidget(&box);
    m_sheet->installEventFilter(this);
    window.installEventFilter(this);
    m_cover->show();
    m_cover->raise();
    // What watches the window hears that it is blocked, as by a box of its own.
    QEvent blocked(QEvent::WindowBlocked);
    QCoreApplication::sendEvent(&window, &blocked);
}

WindowSheet::~WindowSheet()
{
    m_window.removeEventFilter(this);
    m_box.hide();
    // The box goes back to where the caller put it.
    m_box.setParent(m_boxParent, m_boxFlags);
    delete m_cover;
    for (const QPointer<QWidget>& widget : std::as_const(m_disabled)) {
        if (widget != nullptr) {
            widget->setEnabled(true);
        }
    }
    if (m_focus != nullptr) {
        m_focus->setFocus(Qt::OtherFocusReason);
    }
    QEvent unblocked(QEvent::WindowUnblocked);
    QCoreApplication::sendEvent(&m_window, &unblocked);
}

bool WindowSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == &m_window) {
            m_cover->setGeometry(m_window.rect());
        }
        centre();
    }
    return false;
}

void WindowSheet::centre()
{
    m_sheet->move((m_cover->width() - m_sheet->width()) / 2, (m_cover->height() - m_sheet->height()) / 2);
}

} // namespace pegvault::platform
