// Platform: spoken news as notifications of the window's news bar, on Qt before 6.8.
#include "newsbarcarrier.h"

#include "newsbar.h"

#include <QAccessible>
#include <QApplication>

namespace pegvault::platform {

NewsBarCarrier::NewsBarCarrier(QWidget& window)
    : m_window(window),
      m_newsBar(new NewsBar(window))
{
    // News is news only while it is new: a widget the focus leaves forgets
    // what came with it.
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, &m_window, [this](QWidget* old, QWidget* now) {
        if (old != nullptr && old == m_speaker) {
            dropKept();
        }
        if (old != nullptr && old->window() == &m_window && (now == nullptr || now->window() != &m_window)) {
            forgetAccessibleInterface(*old);
        }
    });
}

NewsBarCarrier::~NewsBarCarrier() { QObject::disconnect(m_focusWatch); }

void NewsBarCarrier::say(const QString& message)
{
    dropKept();
    if (!m_window.isActiveWindow()) {
        QWidget* back = m_window.focusWidget();
        m_speaker = back != nullptr ? back : &m_window;
        m_speaker->setAccessibleDescription(message);
        return;
    }
    m_newsBar->tell(message);
}

void NewsBarCarrier::dropKept()
{
    if (m_speaker != nullptr) {
        m_speaker->setAccessibleDescription(QString());
    }
    m_speaker.clear();
}

void NewsBarCarrier::forgetAccessibleInterface(QWidget& widget)
{
    if (!QAccessible::isActive()) {
        return;
    }
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
}

} // namespace pegvault::platform
