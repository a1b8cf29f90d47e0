// Platform: spoken news as notifications of the window's news bar, on Qt before 6.8.
#pragma once

#include "platform/newscarrier.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace pegvault::platform {

class NewsBar;

// Qt before 6.8 has no announcements: the message is a notification of the
// window's news bar, which the screen reader says at once, wherever the
// focus is. While the window is away, the widget that is to have the focus
// when it is back tells the message as its description, until the focus
// leaves it. The screen readers that go without announcements read a
// message box's text themselves, then its description.
class NewsBarCarrier : public NewsCarrier {
public:
    explicit NewsBarCarrier(QWidget& window);
    ~NewsBarCarrier() override;
    NewsBarCarrier(const NewsBarCarrier&) = delete;
    NewsBarCarrier& operator=(const NewsBarCarrier&) = delete;

    void say(const QString& message) override;
    void dropKept() override;
    bool readsBoxText() const override { return true; }

private:
    // A screen reader that did not see the player leave the window (another
    // window took the focus by itself) takes the widget the focus comes back
    // to for the one it still has, and says nothing: the widget's accessible
    // interface is forgotten as the window goes, so that the widget is a new
    // one to the screen reader, and is read, when the focus comes back.
    static void forgetAccessibleInterface(QWidget& widget);

    QWidget& m_window;
    NewsBar* m_newsBar;
    QPointer<QWidget> m_speaker;
    QMetaObject::Connection m_focusWatch;
};

} // namespace pegvault::platform
