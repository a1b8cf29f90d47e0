// Platform: the keyboard handed straight back to a window when its box goes.
#pragma once

class QWidget;

namespace pegvault::platform {

// Called while a box of `window` still has the keyboard, just before it
// goes. Under X11 the keyboard then has no window until the window manager
// gives it to the next one, and keys typed meanwhile are lost: it goes to
// `window` at once instead, as a program may move the keyboard between its
// own windows. Elsewhere nothing happens.
void handKeyboardBack(const QWidget& box, QWidget& window);

} // namespace pegvault::platform
