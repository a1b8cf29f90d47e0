// The start-up benchmark's marks and its exit at the first frame.
#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PEGVAULT_BENCH_CALLGRIND 1
#endif

namespace pegvault::bench {

namespace {

// Under callgrind, the instructions counted from the start are written out
// now (the file's first part); elsewhere a few instructions that do nothing.
void dumpInstructions()
{
#ifdef PEGVAULT_BENCH_CALLGRIND
    CALLGRIND_DUMP_STATS_AT("first frame");
#endif
}

// Under valgrind the window takes many times longer to show.
int firstFrameLimitMs()
{
#ifdef PEGVAULT_BENCH_CALLGRIND
    if (RUNNING_ON_VALGRIND) {
        return 120'000;
    }
#endif
    return 10'000;
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

std::vector<std::pair<const char*, long long>>& marks()
{
    static std::vector<std::pair<const char*, long long>> marks;
    return marks;
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window)
        : QObject(&window),
          m_window(window)
    {
        m_window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            m_window.removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                const long long now = monotonicNanoseconds();
                dumpInstructions();
                for (const auto& [name, at] : marks()) {
                    std::printf("mark_ns %s %lld\n", name, at);
                }
                std::printf("first_frame_ns %lld\n", now);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_seen = false;
};

} // namespace

void mark(const char* name)
{
    marks().reserve(8);
    marks().emplace_back(name, monotonicNanoseconds());
}

void exitAfterFirstFrame(QWidget& window)
{
    new FirstPaintWatch(window);
    QTimer::singleShot(firstFrameLimitMs(), qApp, [] {
        std::fprintf(stderr, "no first frame in time\n");
        std::_Exit(3);
    });
}

} // namespace pegvault::bench
