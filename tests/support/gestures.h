// Test harness: the window opened and played with the mouse.
#pragma once

#include "board/pegartwork.h"
#include "game/pegcolor.h"

#include <QPoint>

#include <memory>
#include <span>

class QAction;
class QPushButton;
class QWindow;

namespace pegvault {
class BoardAccess;
class FormMain;
class RandomSource;
namespace forms {
class MessageBox;
}
} // namespace pegvault

// What a player does to the board window, as real events on its QWindow.
// QTest runs the event loop after each event, so the window repaints as it
// would; deferred deletes are flushed after each gesture, as the event loop
// would do next.
namespace pegvault::testing {

void flushDeferredDeletes();

// A shown board window, or nothing if it was never exposed.
std::unique_ptr<FormMain> openWindow(RandomSource& random, forms::MessageBox& boxes, PegMarks marks = PegMarks::Plain);
// The keys and the screen reader's share of a window that openWindow opened.
BoardAccess& access(FormMain& window);
void closeWindow(std::unique_ptr<FormMain>& window);

/* press at `from`, three moves, release at `to` (window pixels) */
void drag(FormMain& window, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

/* pegs from the palette into the current row's holes, from hole 1 on */
void fillRow(FormMain& window, std::span<const PegColor> colors);

/* a left click in the middle of the button */
void click(FormMain& window, QPushButton& button);

// A menu entry chosen, and what it does done, as the event loop does next.
void choose(QAction& entry);

} // namespace pegvault::testing
