// Platform: spoken news as announcements of the focused widget, on Qt 6.8 and later.
#pragma once

#include "platform/newscarrier.h"

#include <QMetaObject>
#include <QString>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

namespace pegvault::platform {

// The focused widget announces the message, and its description stays what
// it is. A message told while the window is away is announced by the widget
// that takes the focus when it is back. The screen readers that go with
// announcements read the widget the focus comes back to however the window
// went away, and leave out a message box's text when it is short.
class AnnouncementCarrier : public NewsCarrier {
public:
    explicit AnnouncementCarrier(QWidget& window);
    ~AnnouncementCarrier() override;
    AnnouncementCarrier(const AnnouncementCarrier&) = delete;
    AnnouncementCarrier& operator=(const AnnouncementCarrier&) = delete;

    void say(const QString& message) override;
    void dropKept() override { m_kept.clear(); }
    bool readsBoxText() const override { return false; }

private:
    static void announce(QWidget& speaker, const QString& message);

    QWidget& m_window;
    QString m_kept;
    QMetaObject::Connection m_focusWatch;
};

} // namespace pegvault::platform

#endif
