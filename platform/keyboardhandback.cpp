// Platform: the keyboard handed straight back to a window when its box goes.
#include "keyboardhandback.h"

#include <QGuiApplication>
#include <QWidget>

#if PEGVAULT_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace pegvault::platform {

void handKeyboardBack(const QWidget& box, QWidget& window)
{
#if PEGVAULT_WITH_XCB
    // Other platforms (offscreen) may answer for X11 without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr ||
        !box.isActiveWindow() || !window.isVisible()) {
        return;
    }
    // Sent before the box's window is taken off the screen, on the same
    // connection, so the server moves the keyboard first.
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
#else
    (void)box;
    (void)window;
#endif
}

} // namespace pegvault::platform
