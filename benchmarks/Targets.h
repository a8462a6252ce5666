#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

/// The speed that the library promises. A target compares two measurements of the same run, so that it means the same
/// on every machine. Each TopicBenchmarks.cpp registers its Google benchmarks and, beside them, its targets:
///
///     const Bench::Target kSelecting{"Selecting 10,000 keys and changing one, against a QHash of the same keys",
///                                    "selectKeys/10000", "selectKeysInQHash/10000", 0.5};
namespace Bench {

/// Measurements by name: "benchmark/argument" is the time of an iteration, "benchmark/argument:counter" a counter. The
/// time is the processor's, or the clock's for a benchmark with UseRealTime(). Each is that of the fastest repetition.
using Results = std::map<std::string, double>;
/// Each repetition's value of every counter, by the same names, in the order in which the repetitions ran.
using Repetitions = std::map<std::string, std::vector<double>>;

struct Target
{
    /// Met when inMeasured is at most inLimit times inBaseline; with an empty baseline, when it is at most inLimit.
    /// Where both are counters of one benchmark, its two sides taken in turns, the ratio is the middle of the
    /// repetitions' ratios; where they are timed apart, each side is its fastest repetition.
    Target(const char* inDescription, const char* inMeasured, const char* inBaseline, double inLimit);

    const char* description;
    std::string measured;
    std::string baseline;
    double limit;
};

/// Prints every target whose measurements were taken, and returns whether all of those were met.
bool reportTargets(const Results& inResults, const Repetitions& inRepetitions, bool inExpectAll);

} // namespace Bench
