// Platform: the keyboard handed straight back to a window when its box goes.
#include "keyboardhandback.h"

#include <QGuiApplication>
#include <QWidget>

#if PEGVAULT_WITH_XCB
#include <dlfcn.h>
#include <xcb/xcb.h>
#endif

namespace pegvault::platform {

#if PEGVAULT_WITH_XCB
namespace {

// The X client library is not linked to the game: under X11, Qt has it
// loaded already. Named first among the game's libraries, it would be
// searched before Qt for every symbol bound as the program starts.
using SetInputFocus = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_timestamp_t);

SetInputFocus setInputFocus()
{
    static const auto loaded = reinterpret_cast<SetInputFocus>(dlsym(RTLD_DEFAULT, "xcb_set_input_focus"));
    return loaded;
}

} // namespace
#endif

void handKeyboardBack(const QWidget& box, QWidget& window)
{
#if PEGVAULT_WITH_XCB
    // Other platforms (offscreen) may answer for X11 without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr ||
        !box.isActiveWindow() || !window.isVisible() || setInputFocus() == nullptr) {
        return;
    }
    // Sent before the box's window is taken off the screen, on the same
    // connection, so the server moves the keyboard first.
    setInputFocus()(x11->connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
#else
    (void)box;
    (void)window;
#endif
}

} // namespace pegvault::platform
