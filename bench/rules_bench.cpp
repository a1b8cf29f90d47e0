// Initialize after a full game, through the window, and ScoreGuess over
// every pair of 6-colour codes. Figures to keep; no targets.
//
// initialize_after_full_game: each iteration first plays, untimed, a whole
// losing game on a shown FormMain (offscreen, the real ClockRandomSource,
// message boxes answered at once): 24 pegs dragged from the palette into the
// holes with QTest mouse events, the six rows scored with Get Scores (score
// pegs drawn), and the code shown at the end. Timed: the (Re)Start button's
// click() (so Game::Initialize: re-seed, the 24 board pegs, 4 code pegs and
// the score pegs unloaded, the board cleared, a new code drawn, the palette
// set) and the flush of the deferred deletes it leaves, as the event loop
// would do next.
//
// initialize_after_full_game_repainted: the same, but the timed part is the
// player's click on (Re)Start through the QWindow (press and release, each
// followed by processEvents as QTest does, so the emptied board is also
// repainted and flushed) plus the deferred deletes.
//
// score_guess_all_pairs: one iteration scores all 1296 x 1296 ordered pairs
// (guess, code) of 4-peg codes over the 6 colours, doubles included.

#include "bench/support/benchmain.h"
#include "bench/support/board.h"
#include "game/score.h"
#include "tests/support/gestures.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace pegvault;
using namespace pegvault::bench;

constexpr int GamesPerRepetition = 100;

void initializeAfterFullGame(benchmark::State& state, bool asPlayer)
{
    ClockRandomSource random;
    BoardPlayer player(random);
    QPushButton& start = player.window().startButton();
    const QPoint startPoint = start.mapTo(&player.window(), start.rect().center());
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        player.playLosingGame();
        state.ResumeTiming();
        if (asPlayer) {
            QTest::mouseClick(player.handle(), Qt::LeftButton, {}, startPoint);
        } else {
            start.click();
        }
        testing::flushDeferredDeletes();
    }
    if (player.state().GameOver || player.state().CurrentRow != 1) {
        state.SkipWithError("(Re)Start did not start a new game");
    }
}

void initialize_after_full_game(benchmark::State& state) { initializeAfterFullGame(state, false); }
void initialize_after_full_game_repainted(benchmark::State& state) { initializeAfterFullGame(state, true); }

std::vector<Code> allSixColourCodes()
{
    std::vector<Code> codes;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int c = 1; c <= 6; ++c) {
                for (int d = 1; d <= 6; ++d) {
                    const auto name = [](int n) { return std::string(colorName(colorOfNumber(n))); };
                    codes.emplace_back(name(a), name(b), name(c), name(d));
                }
            }
        }
    }
    return codes;
}

void score_guess_all_pairs(benchmark::State& state)
{
    const std::vector<Code> codes = allSixColourCodes();
    long long blacks = 0;
    long long whites = 0;
    for ([[maybe_unused]] auto _ : state) {
        blacks = 0;
        whites = 0;
        for (const Code& guess : codes) {
            for (const Code& code : codes) {
                const Score score = ScoreGuess(guess, code);
                blacks += score.black;
                whites += score.white;
            }
        }
        benchmark::DoNotOptimize(blacks);
        benchmark::DoNotOptimize(whites);
    }
    // Every hole matches in one pair of six: 1296 * 1296 * 4 / 6 blacks.
    if (blacks != 1296LL * 1296 * 4 / 6) {
        state.SkipWithError("the black pegs over all pairs do not add up");
    }
    state.SetItemsProcessed(state.iterations() * 1296 * 1296);
    state.counters["pairs"] = double(codes.size() * codes.size());
}

BENCHMARK(initialize_after_full_game)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(GamesPerRepetition)
    ->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK(initialize_after_full_game_repainted)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(GamesPerRepetition)
    ->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK(score_guess_all_pairs)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

} // namespace

int main(int argc, char* argv[])
{
    constexpr double PairsPerPass = 1296.0 * 1296.0;
    return runBenchmarks(
        argc, argv,
        {
            {"initialize_after_full_game", "Initialize after a full game ((Re)Start click())", "us", 1e3, -1, 1, ""},
            {"initialize_after_full_game_repainted", "Initialize after a full game, clicked and repainted", "us", 1e3,
             -1, 1, ""},
            {"score_guess_all_pairs", "ScoreGuess, all 1296 x 1296 pairs", "ms", 1.0, -1, 2, ""},
            {"score_guess_all_pairs", "ScoreGuess, per pair", "ns", 1e6 / PairsPerPass, -1, 2, ""},
        });
}
