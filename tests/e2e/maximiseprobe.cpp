// The game's window, started as the program starts it, then maximised, for
// the end-to-end test under a Wayland compositor that has no input devices.
//
// Usage: pegvault_maximise_probe title-bar|window
//   title-bar  asks the platform window, as the toolkit's own title bar does
//   window     asks the widget (showMaximized)
// Prints "maximised" once the compositor has maximised the window, then waits
// for a line on its standard input and chooses File > Quit from the keyboard
// in the open menu; the exit status is the game's own.

#include "board/formmain.h"
#include "board/forms/messagebox.h"
#include "board/forms/surface.h"
#include "game/randomsource.h"

#include <QApplication>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QTest>
#include <QWindow>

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
    const QString route = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (route != QLatin1String("title-bar") && route != QLatin1String("window")) {
        return fail("usage: pegvault_maximise_probe title-bar|window");
    }

    pegvault::ClockRandomSource random;
    pegvault::forms::QtMessageBox messageBox;
    pegvault::FormMain window(random, messageBox);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, WaitMilliseconds)) {
        return fail("the window was not shown");
    }
    if (route == QLatin1String("title-bar")) {
        window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    } else {
        window.showMaximized();
    }
    const bool maximised = QTest::qWaitFor(
        [&] { return window.windowHandle()->windowStates().testFlag(Qt::WindowMaximized); }, WaitMilliseconds);
    if (!maximised) {
        return fail("the compositor did not maximise the window");
    }
    // Drawn at least once in the new state: the compositor checks the frame
    // against the state when it gets a new picture.
    window.update();
    QTest::qWait(RedrawMilliseconds);
    const QSize client = window.clientArea().size();
    std::cout << "maximised: window " << window.width() << 'x' << window.height() << ", client " << client.width()
              << 'x' << client.height() << std::endl;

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
