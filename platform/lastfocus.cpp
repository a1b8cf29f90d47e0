// Platform: the focus given back to the widget of a few that had it last.
#include "lastfocus.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace pegvault::platform {

LastFocus::LastFocus(const QList<QWidget*>& widgets)
    : m_widgets(widgets.cbegin(), widgets.cend()),
      m_last(widgets.value(0))
{
    m_watch = QObject::connect(qApp, &QApplication::focusChanged, qApp, [this](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && m_widgets.contains(now)) {
            m_last = now;
        }
    });
}

// The focus still moves while the widgets go.
LastFocus::~LastFocus() { QObject::disconnect(m_watch); }

void LastFocus::restore()
{
    if (m_last == nullptr) {
        return;
    }
    const QWidget* focus = m_last->window()->focusWidget();
    if (!std::any_of(m_widgets.cbegin(), m_widgets.cend(),
                     [focus](const QPointer<QWidget>& w) { return w == focus; })) {
        m_last->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace pegvault::platform
