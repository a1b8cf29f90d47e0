// Memory over long play: 10,000 games on a shown FormMain (offscreen), all
// through QTest mouse events on its QWindow, and the growth of the resident
// memory (VmRSS in /proc/self/status) from the end of game 100 to the end of
// game 10,000.
//
//     bench_longplay [GAMES]     (default 10000; the baseline is game 100)
//
// Each game: a peg dragged from the palette onto the score strip (refused,
// taken away); row 1 begins with a peg dropped in hole 2 and moved to hole 1;
// then rows are filled by drags and scored with Get Scores. Game g plays
// 1 + g % 6 rows: a winning row last (code shown, winner's box) when that is
// under six rows, else six wrong rows (loser's box, code shown). Every tenth
// game instead gives up after two rows with Cheat > Peep Code (Yes, then the
// code shown). Then (Re)Start. Message boxes are answered at once. After
// every drag and click the deferred deletes are flushed, as an event loop
// would; the QTest events themselves run processEvents, so every step is also
// repainted.

#include "bench/support/board.h"
#include "bench/support/summary.h"
#include "board/forms/menuentry.h"
#include "tests/support/gestures.h"
#include "tests/support/platform.h"
#include "tests/support/quietwarnings.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace pegvault;
using namespace pegvault::bench;

constexpr int BaselineGame = 100;
constexpr double TargetMiB = 1.0;

long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::stol(line.substr(prefix.size()));
        }
    }
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

struct Tally {
    long drags = 0;
    int won = 0;
    int lost = 0;
    int peeked = 0;
};

void fillFirstRow(BoardPlayer& player, const Guess& guess, Tally& tally)
{
    player.drag(player.palettePoint(guess[0]), player.holeCentre(1, 2));
    player.drag(player.holeCentre(1, 2), player.holeCentre(1, 1));
    for (int p = 1; p < 4; ++p) {
        player.drag(player.palettePoint(guess[std::size_t(p)]), player.holeCentre(1, p + 1));
    }
    tally.drags += 5;
}

void playRow(BoardPlayer& player, const Guess& guess, Tally& tally)
{
    if (player.state().CurrentRow == 1) {
        fillFirstRow(player, guess, tally);
    } else {
        player.fillRow(guess);
        tally.drags += 4;
    }
    player.clickGetScores();
}

void playGame(BoardPlayer& player, int game, Tally& tally)
{
    const auto refused = static_cast<PegColor>(1 + game % 6);
    player.drag(player.palettePoint(refused), player.scoreStripPoint());
    ++tally.drags;

    if (game % 10 == 0) {
        playRow(player, player.wrongGuess(game), tally);
        playRow(player, player.wrongGuess(game + 1), tally);
        player.window().peepCodeEntry().trigger();
        testing::flushDeferredDeletes();
        ++tally.peeked;
    } else {
        const int rows = 1 + game % 6;
        for (int row = 1; row < rows; ++row) {
            playRow(player, player.wrongGuess(game + row), tally);
        }
        if (rows < RowCount) {
            playRow(player, player.code(), tally);
            ++tally.won;
        } else {
            playRow(player, player.wrongGuess(game + rows), tally);
            ++tally.lost;
        }
    }
    if (!player.state().GameOver) {
        throw std::runtime_error("game " + std::to_string(game) + " did not end as planned");
    }
    player.clickStart();
    if (player.state().GameOver || player.state().CurrentRow != 1) {
        throw std::runtime_error("(Re)Start after game " + std::to_string(game) + " did not start a new game");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    testing::useOffscreenUnlessTold();
    const testing::QuietWarnings quiet({testing::OffscreenSizeHints});
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 10'000;
    if (games < BaselineGame) {
        std::fprintf(stderr, "usage: bench_longplay [GAMES >= %d]\n", BaselineGame);
        return 2;
    }

    try {
        ClockRandomSource random;
        BoardPlayer player(random);
        std::size_t boxes = 0;
        Tally tally;
        long baseline = 0;
        QElapsedTimer clock;
        clock.start();
        std::printf("Long play on %s: %d games\n", qPrintable(QApplication::platformName()), games);
        std::printf("  %8s %10s %10s\n", "game", "VmRSS KiB", "VmHWM KiB");
        for (int game = 1; game <= games; ++game) {
            playGame(player, game, tally);
            boxes += player.forgetBoxes();
            if (game == BaselineGame) {
                baseline = statusKiB("VmRSS");
            }
            if (game == 1 || game == BaselineGame || game % 1000 == 0 || game == games) {
                std::printf("  %8d %10ld %10ld\n", game, statusKiB("VmRSS"), statusKiB("VmHWM"));
                std::fflush(stdout);
            }
        }
        const long last = statusKiB("VmRSS");
        const double growthMiB = double(last - baseline) / 1024.0;
        std::printf("  %ld drags; %d won, %d lost, %d given up; %zu message boxes; %.1f s\n", tally.drags, tally.won,
                    tally.lost, tally.peeked, boxes, double(clock.elapsed()) / 1000.0);
        std::printf("  VmRSS growth from game %d to game %d: %+ld KiB (%+.3f MiB; target < %.1f MiB)\n\n", BaselineGame,
                    games, last - baseline, growthMiB, TargetMiB);
        summary("VmRSS growth, game " + std::to_string(BaselineGame) + " to " + std::to_string(games),
                fixed(growthMiB, 3) + " MiB (" + std::to_string(last - baseline) + " KiB)", "< 1.00 MiB",
                verdict(growthMiB < TargetMiB));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_longplay: %s\n", error.what());
        return 1;
    }
    return 0;
}
