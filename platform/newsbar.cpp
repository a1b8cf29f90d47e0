// The window's news bar: a notification that a screen reader says wherever the focus is, for Qt without announcements.
#include "newsbar.h"

#include <QAccessible>
#include <QString>

namespace pegvault::platform {

NewsBar::NewsBar(QWidget& window)
    : QWidget(&window),
      m_notification(new QWidget(this))
{
    setObjectName(QStringLiteral("NewsBar"));
    m_notification->setObjectName(QStringLiteral("News"));
    m_notification->hide();
    hide();
}

// Each message is a notification that appears, even the same words again.
void NewsBar::tell(const QString& message)
{
    m_notification->setAccessibleName(message);
    QAccessibleEvent shown(m_notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool NewsBar::isNewsBar(const QObject* object) { return qobject_cast<const NewsBar*>(object) != nullptr; }

bool NewsBar::isNotification(const QObject* object)
{
    return object != nullptr && isNewsBar(object->parent()) && object->isWidgetType();
}

} // namespace pegvault::platform
