// Platform: spoken news as announcements of the focused widget, on Qt 6.8 and later.
#include "announcementcarrier.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

#include <QAccessible>
#include <QAccessibleAnnouncementEvent>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace pegvault::platform {

AnnouncementCarrier::AnnouncementCarrier(QWidget& window)
    : m_window(window)
{
    m_focusWatch =
        QObject::connect(qApp, &QApplication::focusChanged, &m_window, [this](QWidget* /*old*/, QWidget* now) {
            if (now != nullptr && now->window() == &m_window && !m_kept.isEmpty()) {
                // Once the focus has been told: a screen reader cuts short
                // what it is saying to read the newly focused widget.
                QTimer::singleShot(0, now,
                                   [now, message = std::exchange(m_kept, QString())] { announce(*now, message); });
            }
        });
}

AnnouncementCarrier::~AnnouncementCarrier() { QObject::disconnect(m_focusWatch); }

void AnnouncementCarrier::say(const QString& message)
{
    QWidget* speaker = QApplication::focusWidget();
    if (!m_window.isActiveWindow() || speaker == nullptr || speaker->window() != &m_window) {
        m_kept = message;
        return;
    }
    announce(*speaker, message);
}

void AnnouncementCarrier::announce(QWidget& speaker, const QString& message)
{
    QAccessibleAnnouncementEvent event(&speaker, message);
    QAccessible::updateAccessibility(&event);
}

} // namespace pegvault::platform

#endif
