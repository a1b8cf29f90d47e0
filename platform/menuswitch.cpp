// Platform: Left and Right from one menu of the menu bar to the next.
#include "menuswitch.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace pegvault::platform {

MenuSwitch::MenuSwitch(QMenuBar& bar)
    : QObject(&bar),
      m_bar(bar)
{
    for (QAction* action : bar.actions()) {
        if (QMenu* menu = action->menu()) {
            menu->installEventFilter(this);
        }
    }
}

bool MenuSwitch::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Any key in a menu that is open shows it has the keyboard now.
        const int key = static_cast<QKeyEvent*>(event)->key();
        m_switching = key == Qt::Key_Left || key == Qt::Key_Right;
        m_opened = nullptr;
        break;
    }
    case QEvent::Show:
        if (m_switching) {
            m_switching = false;
            m_opened = menu;
        }
        break;
    case QEvent::Hide:
        if (menu == m_opened) {
            m_opened = nullptr;
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
                reopen(*menu);
            }
        }
        break;
    default: break;
    }
    return false;
}

// From the event loop, once Qt is done closing the menus.
void MenuSwitch::reopen(QMenu& menu)
{
    QMetaObject::invokeMethod(
        this,
        [this, menu = QPointer<QMenu>(&menu)] {
            if (menu == nullptr || menu->isVisible() || !m_bar.isVisible()) {
                return;
            }
            m_bar.setActiveAction(menu->menuAction());
            const QList<QAction*> entries = menu->actions();
            if (!entries.isEmpty()) {
                menu->setActiveAction(entries.first());
            }
        },
        Qt::QueuedConnection);
}

} // namespace pegvault::platform
