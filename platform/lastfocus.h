// Platform: the focus given back to the widget of a few that had it last.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace pegvault::platform {

// Qt's menu bar keeps the keyboard focus after its menu is closed by Escape,
// and a box asked from a menu leaves it there when it goes, so that the keys
// typed after the answer reach the menu bar. The focus is to rest on one of
// a few widgets (the board's two buttons): the one that had it last takes it
// back from wherever else it went, once asked.
class LastFocus {
public:
    // The first of `widgets` is the one that has had the focus last until another has it.
    explicit LastFocus(const QList<QWidget*>& widgets);
    ~LastFocus();
    LastFocus(const LastFocus&) = delete;
    LastFocus& operator=(const LastFocus&) = delete;

    // The widget that had the focus last takes it, unless one of them has it.
    void restore();

private:
    QList<QPointer<QWidget>> m_widgets;
    QPointer<QWidget> m_last;
    QMetaObject::Connection m_watch;
};

} // namespace pegvault::platform
