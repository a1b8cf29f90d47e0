// The window's news bar: a notification that a screen reader says wherever the focus is, for Qt without announcements.
#pragma once

#include <QWidget>

class QString;

namespace pegvault::platform {

// News for a screen reader that speaks only what the focus lands on and what
// a notification says: a status bar of the window that is never shown, with
// one notification in it, which is told each message as if it had just
// appeared. The screen reader says the message at once, wherever the focus
// is, and leaves the focus where it is; a notification of a status bar is
// said by its text alone.
class NewsBar : public QWidget {
    Q_OBJECT

public:
    explicit NewsBar(QWidget& window);

    /* message not empty */
    void tell(const QString& message);

    // What a screen reader is to take the bar and its notification for.
    static bool isNewsBar(const QObject* object);
    static bool isNotification(const QObject* object);

private:
    QWidget* m_notification;
};

} // namespace pegvault::platform
