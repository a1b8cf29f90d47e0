// Test harness: the platform and screen the window tests run on.
#pragma once

namespace pegvault::testing {

// Every program that drives the board window (window tests, soak,
// benchmarks) runs it on Qt's offscreen platform, on one screen large
// enough for the window as designed, unless QT_QPA_PLATFORM
// names another. Call before the QApplication is made.
void useOffscreenUnlessTold();

} // namespace pegvault::testing
