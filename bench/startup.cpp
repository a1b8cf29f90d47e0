// Start-up: from process start to the first frame of the window, the game
// against a bare QMainWindow with the same menu bar, and the peak resident
// memory of each.
//
//     bench_startup [--runs N] [--warmup N] [--valgrind VALGRIND] PLATFORM GAME_LAUNCHER BARE_LAUNCHER
//
// PLATFORM is given to the launchers as QT_QPA_PLATFORM (xcb needs DISPLAY).
// With --valgrind, each launcher also runs once under callgrind, which counts
// the instructions run in the process, all its threads, from its start to its
// first frame (bench/support/firstframe.h): a figure the machine's load does
// not move, unlike the clock.
// Each run: the clock (CLOCK_MONOTONIC) is read just before posix_spawn; the
// launcher prints the same clock's reading once its first frame is drawn
// (bench/support/firstframe.h) and quits; wait4 gives its exit and its
// ru_maxrss. The variants alternate, the order swapping every round, after
// a few warm-up rounds that are not counted. The launchers' clock marks
// split the time to the first frame into: process start to main (exec,
// dynamic linking, static initialisers), the QApplication (platform plugin,
// fonts database, style), building the window, and show to first frame
// (polish, layout, expose, painting, flush).

#include "bench/support/summary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using pegvault::bench::fixed;
using pegvault::bench::summary;
using pegvault::bench::verdict;

// The time and the instructions to the first frame, and the peak memory,
// game against bare window.
constexpr double TargetRatio = 1.05;
constexpr double PeakTargetRatio = 1.05;

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

constexpr std::array<const char*, 3> MarkNames{"main", "app", "window"};
constexpr std::array<const char*, 4> PhaseNames{"start to main", "QApplication", "window built", "show to first frame"};

struct Run {
    double firstFrameMs;
    double exitMs;
    double peakMiB;
    std::array<double, 4> phaseMs;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(1);
}

Run runOnce(const std::string& program)
{
    std::array<int, 2> out{};
    if (pipe(out.data()) != 0) {
        fail("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::array<char*, 2> argv{const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const long long start = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        fail("cannot start " + program + ": " + std::strerror(spawned));
    }

    std::string text;
    std::array<char, 256> buffer{};
    for (;;) {
        const ssize_t got = read(out[0], buffer.data(), buffer.size());
        if (got > 0) {
            text.append(buffer.data(), std::size_t(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        fail("wait4 failed");
    }
    const long long ended = monotonicNanoseconds();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(program + " did not exit cleanly (status " + std::to_string(status) + ")");
    }
    const auto at = text.find("first_frame_ns ");
    if (at == std::string::npos) {
        fail(program + " reported no first frame");
    }
    const long long frame = std::atoll(text.c_str() + at + std::strlen("first_frame_ns "));
    std::array<long long, 5> points{start, 0, 0, 0, frame};
    for (std::size_t m = 0; m < MarkNames.size(); ++m) {
        const std::string key = std::string("mark_ns ") + MarkNames[m] + " ";
        const auto mark = text.find(key);
        if (mark == std::string::npos) {
            fail(program + " reported no '" + MarkNames[m] + "' mark");
        }
        points[m + 1] = std::atoll(text.c_str() + mark + key.size());
    }
    std::array<double, 4> phases{};
    for (std::size_t p = 0; p < phases.size(); ++p) {
        phases[p] = double(points[p + 1] - points[p]) / 1e6;
    }
    return {double(frame - start) / 1e6, double(ended - start) / 1e6, double(usage.ru_maxrss) / 1024.0, phases};
}

// The instructions callgrind counted up to the launcher's first frame: the
// "summary:" line of the part written out then.
long long instructionsToFirstFrame(const std::string& valgrind, const std::string& program)
{
    std::string folder = (std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp");
    folder += "/bench_startup.XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        fail("cannot make a folder for callgrind's output");
    }
    const std::string out = folder + "/callgrind.out";
    const std::string outOption = "--callgrind-out-file=" + out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::array<char*, 5> argv{const_cast<char*>(valgrind.c_str()), const_cast<char*>("--tool=callgrind"),
                              const_cast<char*>(outOption.c_str()), const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, valgrind.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        fail("cannot start " + valgrind + ": " + std::strerror(spawned));
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(program + " did not exit cleanly under callgrind");
    }
    long long counted = -1;
    const std::string firstPart = out + ".1";
    if (FILE* file = std::fopen(firstPart.c_str(), "r")) {
        std::array<char, 512> line{};
        while (counted < 0 && std::fgets(line.data(), int(line.size()), file) != nullptr) {
            if (std::strncmp(line.data(), "summary: ", 9) == 0) {
                counted = std::atoll(line.data() + 9);
            }
        }
        std::fclose(file);
    }
    std::remove(firstPart.c_str());
    std::remove(out.c_str());
    rmdir(folder.c_str());
    if (counted < 0) {
        fail("callgrind wrote no count at " + program + "'s first frame (built without valgrind/callgrind.h?)");
    }
    return counted;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    std::vector<double> firstFrame, exit, peak;
    std::array<std::vector<double>, 4> phases;
    void add(const Run& run)
    {
        firstFrame.push_back(run.firstFrameMs);
        exit.push_back(run.exitMs);
        peak.push_back(run.peakMiB);
        for (std::size_t p = 0; p < phases.size(); ++p) {
            phases[p].push_back(run.phaseMs[p]);
        }
    }
};

void printRow(const char* name, const std::vector<double>& values, const char* unit)
{
    std::printf("  %-22s median %8.2f %s   min %8.2f   max %8.2f\n", name, median(values), unit,
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 30;
    int warmup = 3;
    std::string valgrind;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (arg == "--warmup" && i + 1 < argc) {
            warmup = std::atoi(argv[++i]);
        } else if (arg == "--valgrind" && i + 1 < argc) {
            valgrind = argv[++i];
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3 || runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--warmup N] [--valgrind VALGRIND] PLATFORM "
                             "GAME_LAUNCHER BARE_LAUNCHER\n");
        return 2;
    }
    const std::string& platform = positional[0];
    const std::string& game = positional[1];
    const std::string& bare = positional[2];
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    for (int i = 0; i < warmup; ++i) {
        runOnce(game);
        runOnce(bare);
    }
    Figures gameFigures;
    Figures bareFigures;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            gameFigures.add(runOnce(game));
            bareFigures.add(runOnce(bare));
        } else {
            bareFigures.add(runOnce(bare));
            gameFigures.add(runOnce(game));
        }
    }

    std::printf("Start-up on %s: %d runs of each, interleaved, after %d warm-up rounds\n", platform.c_str(), runs,
                warmup);
    std::printf(" process start to first frame:\n");
    printRow("game", gameFigures.firstFrame, "ms");
    printRow("bare QMainWindow", bareFigures.firstFrame, "ms");
    std::printf(" process start to exit (first frame, quit, teardown):\n");
    printRow("game", gameFigures.exit, "ms");
    printRow("bare QMainWindow", bareFigures.exit, "ms");
    std::printf(" the first frame's time by phase (medians of each phase, ms):\n");
    std::printf("  %-22s %10s %10s %10s\n", "", "game", "bare", "game-bare");
    for (std::size_t p = 0; p < PhaseNames.size(); ++p) {
        const double g = median(gameFigures.phases[p]);
        const double b = median(bareFigures.phases[p]);
        std::printf("  %-22s %10.2f %10.2f %+10.2f\n", PhaseNames[p], g, b, g - b);
    }
    std::printf(" peak resident memory (ru_maxrss):\n");
    printRow("game", gameFigures.peak, "MiB");
    printRow("bare QMainWindow", bareFigures.peak, "MiB");

    const double frameGame = median(gameFigures.firstFrame);
    const double frameBare = median(bareFigures.firstFrame);
    const double exitGame = median(gameFigures.exit);
    const double exitBare = median(bareFigures.exit);
    const double peakGame = median(gameFigures.peak);
    const double peakBare = median(bareFigures.peak);
    const double frameRatio = frameGame / frameBare;
    const double peakRatio = peakGame / peakBare;
    std::printf(" game/bare: first frame %.3f (target <= %.2f), to exit %.3f, peak RSS %.3f (target <= %.2f)\n",
                frameRatio, TargetRatio, exitGame / exitBare, peakRatio, PeakTargetRatio);
    long long instructionsGame = 0;
    long long instructionsBare = 0;
    if (!valgrind.empty()) {
        instructionsGame = instructionsToFirstFrame(valgrind, game);
        instructionsBare = instructionsToFirstFrame(valgrind, bare);
        std::printf(" instructions from process start to first frame (callgrind, one run each):\n");
        std::printf("  %-22s %10.2f M\n  %-22s %10.2f M\n", "game", double(instructionsGame) / 1e6, "bare QMainWindow",
                    double(instructionsBare) / 1e6);
        std::printf(" game/bare: instructions to first frame %.3f (target <= %.2f)\n",
                    double(instructionsGame) / double(instructionsBare), TargetRatio);
    }
    std::printf("\n");

    // Both launchers inherit the environment, so a bridge turned on there is
    // on in both, and both start on the same desktop language (the game
    // translated into it, the bare window not).
    const bool bridge = std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != nullptr;
    const char* language = std::getenv("LANGUAGE");
    const bool german = language != nullptr && std::strncmp(language, "de", 2) == 0;
    const std::string on =
        " (" + platform + (bridge ? ", accessibility bridge on" : "") + (german ? ", German desktop" : "") + ")";
    summary("start-up to first frame, game/bare" + on,
            fixed(frameRatio, 3) + " (" + fixed(frameGame, 1) + " / " + fixed(frameBare, 1) + " ms)", "<= 1.05",
            verdict(frameRatio <= TargetRatio));
    if (instructionsBare > 0) {
        const double ratio = double(instructionsGame) / double(instructionsBare);
        summary("start-up instructions to first frame, game/bare" + on,
                fixed(ratio, 3) + " (" + fixed(double(instructionsGame) / 1e6, 1) + " / " +
                    fixed(double(instructionsBare) / 1e6, 1) + " M)",
                "<= 1.05", verdict(ratio <= TargetRatio));
    }
    summary("start-up peak RSS, game/bare" + on,
            fixed(peakRatio, 3) + " (" + fixed(peakGame, 1) + " / " + fixed(peakBare, 1) + " MiB)", "<= 1.05",
            verdict(peakRatio <= PeakTargetRatio));
    summary("start-up to exit, game/bare" + on,
            fixed(exitGame / exitBare, 3) + " (" + fixed(exitGame, 1) + " / " + fixed(exitBare, 1) + " ms)", "-",
            "recorded");
    return 0;
}
