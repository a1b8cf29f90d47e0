// Platform: the active window and its focus told to a screen reader that Qt's bridge reaches late.
#include "screenreadercatchup.h"

#include <QApplication>
#include <QMetaObject>

namespace pegvault::platform {

namespace {

void tellActive(QWidget* window)
{
    if (window == nullptr || !QAccessible::isActive() || !window->isActiveWindow()) {
        return;
    }
    QAccessible::State activated;
    activated.active = true;
    QAccessibleStateChangeEvent windowActive(window, activated);
    QAccessible::updateAccessibility(&windowActive);
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->window() == window) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace

ScreenReaderCatchUp::ScreenReaderCatchUp(QWidget& window)
    : m_window(&window)
{
    QAccessible::installActivationObserver(this);
}

ScreenReaderCatchUp::~ScreenReaderCatchUp() { QAccessible::removeActivationObserver(this); }

void ScreenReaderCatchUp::accessibilityActiveChanged(bool active)
{
    if (!active || m_window == nullptr) {
        return;
    }
    // The bridge says it is on before it has made its link to the screen
    // reader: what is told goes once that is done, from the event loop.
    QMetaObject::invokeMethod(
        m_window, [window = m_window] { tellActive(window); }, Qt::QueuedConnection);
}

} // namespace pegvault::platform
