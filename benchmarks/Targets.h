#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

/// The speed that the library promises. A target compares two measurements of the same run, so that it means the same
/// on every machine. Each TopicBenchmarks.cpp registers its Google benchmarks and, beside them, its targets:
///
///     const Bench::Target kScaling{"Selecting 100,000 keys against 10,000", "select/100000", "select/10000", 15};
namespace Bench {

/// Measurements by name: "benchmark/argument" is the time of an iteration, "benchmark/argument:counter" a counter. The
/// time is the processor's, or the clock's for a benchmark with UseRealTime().
using Results = std::map<std::string, double>;

struct Target
{
    /// Met when inMeasured is at most inLimit times inBaseline; with an empty baseline, when it is at most inLimit.
    Target(const char* inDescription, const char* inMeasured, const char* inBaseline, double inLimit);

    const char* description;
    std::string measured;
    std::string baseline;
    double limit;
};

/// Prints every target whose measurements were taken, and returns whether all of those were met.
bool reportTargets(const Results& inResults, bool inExpectAll);

} // namespace Bench
