// The game's window, started as the program starts it, then maximised or
// made full screen, for the end-to-end tests under a Wayland compositor that
// has no input devices and under an X11 window manager.
//
// Usage: pegvault_maximise_probe title-bar|window|full-screen|window-full-screen
//   title-bar           asks the platform window, as the toolkit's own title bar does
//   window              asks the widget (showMaximized)
//   full-screen         asks the platform window for the full-screen state
//   window-full-screen  asks the widget (showFullScreen)
// Prints "maximised" or "full screen" once the compositor has put the window
// in that state, then waits for a line on its standard input and chooses
// File > Quit from the keyboard in the open menu; the exit status is the
// game's own.

#include "app/gamewindow.h"
#include "board/formmain.h"
#include "board/forms/messagebox.h"
#include "board/forms/surface.h"
#include "game/randomsource.h"

#include <QApplication>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Long enough for a slow or sanitized run; the test script bounds the whole.
constexpr int WaitMilliseconds = 60000;
constexpr int RedrawMilliseconds = 500;

int fail(const char* what)
{
    std::cerr << "maximise probe: " << what << '\n';
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pegvault"));
    QApplication::setDesktopFileName(QStringLiteral("org.pegvault.Pegvault"));
    struct Route {
        const char* name;
        Qt::WindowState state;
        bool throughWidget;
    };
    constexpr std::array<Route, 4> Routes{{
        {"title-bar", Qt::WindowMaximized, false},
        {"window", Qt::WindowMaximized, true},
        {"full-screen", Qt::WindowFullScreen, false},
        {"window-full-screen", Qt::WindowFullScreen, true},
    }};
    const std::string asked = argc == 2 ? argv[1] : "";
    const auto* route = std::find_if(Routes.begin(), Routes.end(), [&](const Route& r) { return asked == r.name; });
    if (route == Routes.end()) {
        return fail("usage: pegvault_maximise_probe title-bar|window|full-screen|window-full-screen");
    }
    const bool fullScreen = route->state == Qt::WindowFullScreen;

    pegvault::ClockRandomSource random;
    pegvault::forms::QtMessageBox messageBox;
    const auto game = pegvault::makeGameWindow(random, messageBox);
    pegvault::FormMain& window = *game;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, WaitMilliseconds)) {
        return fail("the window was not shown");
    }
    if (!route->throughWidget) {
        window.windowHandle()->setWindowStates(route->state);
    } else if (fullScreen) {
        window.showFullScreen();
    } else {
        window.showMaximized();
    }
    const bool filled =
        QTest::qWaitFor([&] { return window.windowHandle()->windowStates().testFlag(route->state); }, WaitMilliseconds);
    if (!filled) {
        return fail(fullScreen ? "the compositor did not make the window full screen"
                               : "the compositor did not maximise the window");
    }
    // Drawn at least once in the new state: the compositor checks the frame
    // against the state when it gets a new picture.
    window.update();
    QTest::qWait(RedrawMilliseconds);
    const QSize client = window.clientArea().size();
    std::cout << (fullScreen ? "full screen" : "maximised") << ": window " << window.width() << 'x' << window.height()
              << ", client " << client.width() << 'x' << client.height() << std::endl;

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        input.setEnabled(false);
        std::string line;
        std::getline(std::cin, line);
        QMenuBar& bar = *window.menuBar();
        bar.setActiveAction(bar.actions().constFirst());
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, WaitMilliseconds)) {
            QCoreApplication::exit(fail("the File menu did not open"));
            return;
        }
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Q);
    });
    return QApplication::exec();
}
