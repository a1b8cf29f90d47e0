// Platform: something done once a window of the program has the focus again.
#include "focuswait.h"

#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <memory>
#include <utility>

namespace pegvault::platform {

namespace {

constexpr std::chrono::milliseconds FocusWait{500};

bool focused(const QWindow* window, const QWindow* focus)
{
    return window != nullptr ? focus == window : focus != nullptr;
}

} // namespace

void onceFocused(QObject& context, const QWindow* window, std::function<void()> then)
{
    if (focused(window, QGuiApplication::focusWindow())) {
        QMetaObject::invokeMethod(&context, std::move(then), Qt::QueuedConnection);
        return;
    }
    auto pending = std::make_shared<bool>(true);
    auto watch = std::make_shared<QMetaObject::Connection>();
    const auto once = [pending, watch, then = std::move(then)] {
        if (std::exchange(*pending, false)) {
            QObject::disconnect(*watch);
            then();
        }
    };
    *watch = QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, &context,
        [window, once](const QWindow* focus) {
            if (focused(window, focus)) {
                once();
            }
        },
        Qt::QueuedConnection);
    QTimer::singleShot(FocusWait, &context, once);
}

} // namespace pegvault::platform
