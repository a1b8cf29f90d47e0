// One board key with its repaint, on a shown FormMain on the offscreen
// platform. Each iteration is one QTest::keyClick through the QWindow, which
// reaches the focused "Get Scores" button and the board's key handling, and
// then QCoreApplication::processEvents(), which repaints what the key
// changed and flushes it.
//
// key_select_hole: Right and Left in turn, so the focus frame moves between
// holes 1 and 2 of row 1 and the selected hole is told.
// key_place_and_take_out: 1 and Backspace in turn: a new red peg is dropped
// into hole 1 (the selection moves on to hole 2), then Backspace goes back to
// hole 1 and takes the peg out again. Every peg takes a new element number,
// so the game is restarted, untimed, long before a colour runs out of them.

#include "bench/support/benchmain.h"
#include "bench/support/board.h"
#include "tests/support/gestures.h"

#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace pegvault;
using namespace pegvault::bench;

// Well below the 32767 element numbers of one colour in one game.
constexpr std::int16_t RestartAfter = 30000;
constexpr int CountedKeys = 64;

// Paint events anywhere in the program, counted before the timed loop to show
// that every key is drawn.
class Paints : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void keyStrokes(benchmark::State& state, std::array<Qt::Key, 2> keys)
{
    ClockRandomSource random;
    BoardPlayer player(random);
    QWindow* handle = player.handle();
    const auto strike = [&](std::size_t n) {
        QTest::keyClick(handle, keys.at(n % 2));
        QCoreApplication::processEvents();
    };

    Paints paints;
    qApp->installEventFilter(&paints);
    for (std::size_t n = 0; n < CountedKeys; ++n) {
        strike(n);
    }
    qApp->removeEventFilter(&paints);

    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) {
        strike(i++);
        if (player.state().LastPegIndex(PegColor::Red) > RestartAfter && i % 2 == 0) {
            state.PauseTiming();
            player.clickStart();
            state.ResumeTiming();
        }
    }
    testing::flushDeferredDeletes();
    state.counters["paints/key"] = double(paints.count) / CountedKeys;
}

void key_select_hole(benchmark::State& state) { keyStrokes(state, {Qt::Key_Right, Qt::Key_Left}); }
void key_place_and_take_out(benchmark::State& state) { keyStrokes(state, {Qt::Key_1, Qt::Key_Backspace}); }

BENCHMARK(key_select_hole)->Unit(benchmark::kMicrosecond)->Repetitions(10)->DisplayAggregatesOnly();
BENCHMARK(key_place_and_take_out)->Unit(benchmark::kMicrosecond)->Repetitions(10)->DisplayAggregatesOnly();

} // namespace

int main(int argc, char* argv[])
{
    return runBenchmarks(
        argc, argv,
        {
            {"key_select_hole", "key press (Left/Right) + repaint (offscreen)", "ms", 1.0, -1, 4, "paints/key"},
            {"key_place_and_take_out", "key press (1/Backspace) + repaint (offscreen)", "ms", 1.0, -1, 4, "paints/key"},
        });
}
