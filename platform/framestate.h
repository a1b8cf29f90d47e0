// Platform: a fixed-size window's frame that takes the size a compositor gives it.
#pragma once

class QWidget;

namespace pegvault::platform {

// A compositor may still maximise a window of fixed size or make it full
// screen (some title bars drawn by the toolkit offer it anyway). The frame
// must then take the size it is given, or the compositor drops the
// connection; the contents keep their own size at the top-left. Called once
// `window` (a top-level widget whose layout fixes its size) has its platform
// window, before it is shown, so that every change of state is seen before
// the frame is drawn at the new size.
/* window.windowHandle() != nullptr */
void followWindowState(QWidget& window);

} // namespace pegvault::platform
