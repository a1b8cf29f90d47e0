// Platform: something done once a window of the program has the focus again.
#pragma once

#include <functional>

class QObject;
class QWindow;

namespace pegvault::platform {

// Runs `then` once, from the event loop, as soon as `window` has the focus
// (any window of the program, for none), or half a second after the call at
// the most: where no window manager hands the focus back, not for long.
// Nothing runs once `context` is gone.
void onceFocused(QObject& context, const QWindow* window, std::function<void()> then);

} // namespace pegvault::platform
