// The benchmarks' summary rows.
#pragma once

#include <cstdio>
#include <string>

namespace pegvault::bench {

// One row of the summary table that bench/run.sh prints: a tab-separated
// line starting with "SUMMARY", then the figure's name, its value, the
// target ("-" for a figure only kept for the record) and the verdict.
inline void summary(const std::string& figure, const std::string& value, const std::string& target,
                    const std::string& verdict)
{
    std::printf("SUMMARY\t%s\t%s\t%s\t%s\n", figure.c_str(), value.c_str(), target.c_str(), verdict.c_str());
    std::fflush(stdout);
}

inline std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

inline std::string verdict(bool met) { return met ? "met" : "MISSED"; }

} // namespace pegvault::bench
