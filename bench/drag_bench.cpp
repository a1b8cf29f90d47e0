// One drag move with its repaint, while a peg from the palette is dragged
// over the board of a shown FormMain on the offscreen platform.
//
// Before the loop: the window is opened and shown, and a QTest::mousePress
// on the red palette peg (through the QWindow) starts a drag of a new red
// peg. One iteration is then one QTest::mouseMove through the QWindow to
// the other of two board points (the centres of hole 1 of row 1 and hole 4
// of row 4, 31 px outline far apart). QTest delivers the move synchronously
// (the drag controller's application event filter moves the dotted outline)
// and then runs QCoreApplication::processEvents(), which handles the update
// request that the move posted: the backing store repaints the dirty region
// (the outline's old and new place: the board surface with its lines and
// whatever pegs or labels lie there, and the outline itself) and flushes it
// to the offscreen platform window. So each iteration includes event
// delivery, the move, the drawing and the flush. Paint events are counted in
// a pass of 64 moves before the timed loop and reported as counters, to show
// that every iteration really draws.
//
// drag_move_full_window adds QWidget::repaint() of the whole window to each
// iteration: an upper bound, not what the game does on a move.

#include "bench/support/benchmain.h"
#include "bench/support/board.h"
#include "board/forms/imagearray.h"
#include "tests/support/gestures.h"

#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace pegvault;
using namespace pegvault::bench;

class PaintCounter : public QObject {
public:
    QWidget* outline = nullptr;
    int paints = 0;
    int outlinePaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (watched == outline) {
                ++outlinePaints;
            }
        }
        return false;
    }
};

// The dotted outline the drag controller moves: the window's one visible
// direct child that lets mouse events through.
QWidget* findOutline(FormMain& window)
{
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            return child;
        }
    }
    return nullptr;
}

void dragMove(benchmark::State& state, bool fullWindow)
{
    ClockRandomSource random;
    BoardPlayer player(random);
    FormMain& window = player.window();
    QWindow* handle = player.handle();
    const std::array<QPoint, 2> points{player.holeCentre(1, 1), player.holeCentre(4, 4)};

    QTest::mousePress(handle, Qt::LeftButton, {}, player.palettePoint(PegColor::Red));
    PaintCounter counter;
    counter.outline = findOutline(window);
    if (window.images(PegColor::Red)(std::int16_t{1}) == nullptr || counter.outline == nullptr) {
        state.SkipWithError("the press on the palette did not start a drag");
        return;
    }

    constexpr int CountedMoves = 64;
    qApp->installEventFilter(&counter);
    for (int i = 0; i < CountedMoves; ++i) {
        QTest::mouseMove(handle, points[std::size_t(i % 2)]);
        if (fullWindow) {
            window.repaint();
        }
    }
    qApp->removeEventFilter(&counter);

    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) {
        QTest::mouseMove(handle, points[i++ % 2]);
        if (fullWindow) {
            window.repaint();
        }
    }

    QTest::mouseRelease(handle, Qt::LeftButton, {}, player.scoreStripPoint());
    testing::flushDeferredDeletes();
    state.counters["paints/move"] = double(counter.paints) / CountedMoves;
    state.counters["outline paints/move"] = double(counter.outlinePaints) / CountedMoves;
}

void drag_move(benchmark::State& state) { dragMove(state, false); }
void drag_move_full_window(benchmark::State& state) { dragMove(state, true); }

BENCHMARK(drag_move)->Unit(benchmark::kMicrosecond)->Repetitions(10)->DisplayAggregatesOnly();
BENCHMARK(drag_move_full_window)->Unit(benchmark::kMicrosecond)->Repetitions(10)->DisplayAggregatesOnly();

} // namespace

int main(int argc, char* argv[])
{
    return runBenchmarks(
        argc, argv,
        {
            {"drag_move", "drag move + repaint of its region (offscreen)", "ms", 1.0, 0.17, 4, "paints/move"},
            {"drag_move_full_window", "drag move + whole-window repaint (offscreen)", "ms", 1.0, -1, 4, "paints/move"},
        });
}
