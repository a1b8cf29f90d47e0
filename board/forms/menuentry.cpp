// Forms: a menu entry with its check mark.
#include "menuentry.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <memory>
#include <utility>

namespace pegvault::forms {

namespace {

constexpr std::chrono::milliseconds FocusWait{500};

} // namespace

MenuEntry::MenuEntry(const QString& caption, QObject* parent, std::function<void()> click)
    : QAction(caption, parent),
      m_click(std::move(click))
{
    connect(this, &QAction::triggered, this, [this] {
        QAction::setChecked(m_checked);
        if (m_click) {
            clickOnceFocused();
        }
    });
}

// The click runs from the event loop once a window of the game has the focus
// again: a menu that closes leaves none focused until the desktop gives the
// window its focus back, and a message box opened before that is read by a
// screen reader in two halves around the window's return, then again.
void MenuEntry::clickOnceFocused()
{
    if (QGuiApplication::focusWindow() != nullptr) {
        QMetaObject::invokeMethod(
            this, [this] { m_click(); }, Qt::QueuedConnection);
        return;
    }
    auto pending = std::make_shared<bool>(true);
    auto watch = std::make_shared<QMetaObject::Connection>();
    const auto click = [this, pending, watch] {
        if (std::exchange(*pending, false)) {
            QObject::disconnect(*watch);
            m_click();
        }
    };
    *watch = connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, this,
        [click](const QWindow* window) {
            if (window != nullptr) {
                click();
            }
        },
        Qt::QueuedConnection);
    // Where no window gets the focus back (no window manager), not for long.
    QTimer::singleShot(FocusWait, this, click);
}

void MenuEntry::setChecked(bool checked)
{
    m_checked = checked;
    setCheckable(true);
    QAction::setChecked(checked);
}

} // namespace pegvault::forms
