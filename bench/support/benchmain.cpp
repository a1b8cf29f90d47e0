// The benchmarks' main: Google Benchmark's run, then the figures for the summary.
#include "benchmain.h"

#include "summary.h"
#include "tests/support/platform.h"
#include "tests/support/quietwarnings.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>

namespace pegvault::bench {

namespace {

double toMilliseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return value / 1e6;
    case benchmark::kMicrosecond: return value / 1e3;
    case benchmark::kMillisecond: return value;
    case benchmark::kSecond: return value * 1e3;
    }
    return value;
}

// Whether a run ended early and measured nothing: Google Benchmark 1.8 folded
// the error flag into a skip state that also covers runs skipped on purpose.
template <typename BenchmarkRun> bool measuredNothing(const BenchmarkRun& run)
{
    if constexpr (requires { run.skipped; }) {
        return static_cast<bool>(run.skipped);
    } else {
        return run.error_occurred;
    }
}

struct Measured {
    double milliseconds = 0;
    benchmark::UserCounters counters;
};

class CapturingReporter : public benchmark::ConsoleReporter {
public:
    CapturingReporter()
        : benchmark::ConsoleReporter(OO_Tabular)
    {
    }
    std::map<std::string, Measured> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (measuredNothing(run)) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) {
                medians[run.run_name.function_name] = {toMilliseconds(run.GetAdjustedRealTime(), run.time_unit),
                                                       run.counters};
            }
        }
    }
};

} // namespace

int runBenchmarks(int argc, char** argv, const std::vector<Figure>& figures)
{
    testing::useOffscreenUnlessTold();
    const testing::QuietWarnings quiet({testing::OffscreenSizeHints});
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    for (const Figure& figure : figures) {
        const auto found = reporter.medians.find(figure.benchmark);
        if (found == reporter.medians.end()) {
            continue;
        }
        const double value = found->second.milliseconds * figure.scale;
        std::string shown = fixed(value, figure.decimals) + " " + figure.unit;
        if (!figure.counter.empty()) {
            const auto counter = found->second.counters.find(figure.counter);
            if (counter != found->second.counters.end()) {
                shown += " (" + fixed(counter->second.value, 2) + " " + figure.counter + ")";
            }
        }
        if (figure.target < 0) {
            summary(figure.name, shown, "-", "recorded");
        } else {
            summary(figure.name, shown, "<= " + fixed(figure.target, 2) + " " + figure.unit,
                    verdict(value <= figure.target));
        }
    }
    return 0;
}

} // namespace pegvault::bench
