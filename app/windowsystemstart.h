// Starting the window system, and the one line said when there is none.
#pragma once

namespace pegvault {

// Holds Qt's messages while QApplication starts the window system. When Qt
// cannot start it (no display to open the window on, or a chosen platform
// that cannot start), the program prints one plain line saying that it needs
// a graphical display and exits with status 1, instead of Qt's messages and
// abort. Once the window system has started, finish() passes the held
// messages on to the handler that was there before.
class WindowSystemStart {
public:
    // What the program prints, on standard error, when it cannot start.
    static const char* const NoDisplay;

    // Only one at a time: it is the program's message handler until finish().
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // The window system has started: the earlier handler is back and has had
    // every held message, in order. Further calls do nothing.
    void finish();

private:
    bool m_finished = false;
};

} // namespace pegvault
