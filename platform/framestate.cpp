// Platform: a fixed-size window's frame that takes the size a compositor gives it.
#include "framestate.h"

#include <QLayout>
#include <QWidget>
#include <QWindow>

namespace pegvault::platform {

void followWindowState(QWidget& window)
{
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window, [&window](Qt::WindowState state) {
        const bool filled = state == Qt::WindowMaximized || state == Qt::WindowFullScreen;
        window.layout()->setSizeConstraint(filled ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
        if (filled) {
            window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    });
}

} // namespace pegvault::platform
