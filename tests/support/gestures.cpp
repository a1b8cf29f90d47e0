// Test harness: the window opened and played with the mouse.
#include "tests/support/gestures.h"

#include "access/boardaccess.h"
#include "app/gamewindow.h"
#include "board/formmain.h"
#include "tests/support/places.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace pegvault::testing {

namespace {
constexpr int DragSteps = 3;
}

void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::unique_ptr<FormMain> openWindow(RandomSource& random, forms::MessageBox& boxes, PegMarks marks)
{
    auto window = makeGameWindow(random, boxes, marks);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        closeWindow(window);
    }
    return window;
}

BoardAccess& access(FormMain& window) { return dynamic_cast<BoardAccess&>(window.listener()); }

void closeWindow(std::unique_ptr<FormMain>& window)
{
    window.reset();
    flushDeferredDeletes();
}

void drag(FormMain& window, QPoint from, QPoint to, Qt::MouseButton button)
{
    QWindow* handle = window.windowHandle();
    QTest::mousePress(handle, button, {}, from);
    const QPoint step = (to - from) / DragSteps;
    for (int i = 1; i < DragSteps; ++i) {
        QTest::mouseMove(handle, from + i * step);
    }
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, button, {}, to);
    flushDeferredDeletes();
}

void fillRow(FormMain& window, std::span<const PegColor> colors)
{
    const int row = window.state().CurrentRow;
    for (std::size_t p = 0; p < colors.size(); ++p) {
        drag(window, palettePoint(window, colors[p]), holeCentre(window, row, int(p) + 1));
    }
}

void click(FormMain& window, QPushButton& button)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, middle(button, window));
    flushDeferredDeletes();
}

void choose(QAction& entry)
{
    entry.trigger();
    QCoreApplication::sendPostedEvents();
    flushDeferredDeletes();
}

} // namespace pegvault::testing
