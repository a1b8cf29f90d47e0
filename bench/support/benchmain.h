// The benchmarks' main: Google Benchmark's run, then the figures for the summary.
#pragma once

#include <string>
#include <vector>

namespace pegvault::bench {

// A figure taken from a Google Benchmark run: the median real time of the
// named benchmark (its repetitions' "median" aggregate, or the run itself
// when it is not repeated), as milliseconds times `scale`, in `unit`.
struct Figure {
    std::string benchmark; // the registered name
    std::string name;      // as shown in the summary table
    std::string unit;
    double scale = 1.0;
    double target = -1; // in `unit`; below zero for a figure only kept for the record
    int decimals = 3;
    std::string counter; // a user counter shown beside the figure, if any
};

// Starts a QApplication (offscreen unless QT_QPA_PLATFORM says otherwise),
// runs the registered benchmarks with the usual command-line flags, prints
// them to the console, then one summary line per figure.
int runBenchmarks(int argc, char** argv, const std::vector<Figure>& figures);

} // namespace pegvault::bench
