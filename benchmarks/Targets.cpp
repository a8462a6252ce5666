#include "Targets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace Bench {

namespace {

std::vector<const Target*>& targets()
{
    static std::vector<const Target*> sTargets;
    return sTargets;
}

std::string benchmarkOf(const std::string& inName)
{
    return inName.substr(0, inName.find(':'));
}

/// The repetitions' ratios of two counters of one benchmark, or nothing when the two are not such counters.
std::optional<std::vector<double>> ratiosInTurns(const Target& inTarget, const Repetitions& inRepetitions)
{
    const bool counters =
        inTarget.measured.find(':') != std::string::npos && inTarget.baseline.find(':') != std::string::npos;
    if (!counters || benchmarkOf(inTarget.measured) != benchmarkOf(inTarget.baseline))
        return std::nullopt;
    const auto measured = inRepetitions.find(inTarget.measured);
    const auto baseline = inRepetitions.find(inTarget.baseline);
    if (measured == inRepetitions.end() || baseline == inRepetitions.end()
        || measured->second.size() != baseline->second.size() || measured->second.empty())
        return std::nullopt;
    std::vector<double> ratios;
    for (size_t repetition = 0; repetition < measured->second.size(); ++repetition)
        ratios.push_back(measured->second[repetition] / baseline->second[repetition]);
    return ratios;
}

std::optional<double> valueOf(const Target& inTarget, const Results& inResults, const Repetitions& inRepetitions)
{
    if (!inResults.contains(inTarget.measured))
        return std::nullopt;
    if (inTarget.baseline.empty())
        return inResults.at(inTarget.measured);
    if (!inResults.contains(inTarget.baseline))
        return std::nullopt;
    // The fastest repetition of two sides taken in turns is one whose baseline happened to be slow as often as its
    // own side was fast, which picks the lowest ratios: the middle ratio is the one to go by.
    if (std::optional<std::vector<double>> ratios = ratiosInTurns(inTarget, inRepetitions)) {
        const auto middle = ratios->begin() + std::ssize(*ratios) / 2;
        std::ranges::nth_element(*ratios, middle);
        return *middle;
    }
    return inResults.at(inTarget.measured) / inResults.at(inTarget.baseline);
}

} // namespace

Target::Target(const char* inDescription, const char* inMeasured, const char* inBaseline, double inLimit)
    : description(inDescription)
    , measured(inMeasured)
    , baseline(inBaseline)
    , limit(inLimit)
{
    targets().push_back(this);
}

bool reportTargets(const Results& inResults, const Repetitions& inRepetitions, bool inExpectAll)
{
    bool allMet = true;
    // The column of descriptions is as wide as the longest, so that the figures stand in line.
    int width = 0;
    for (const Target* target : targets())
        width = std::max(width, int(std::strlen(target->description)));
    std::printf("\n%-*s %9s %9s\n", width, "Target", "measured", "at most");
    for (const Target* target : targets()) {
        if (const std::optional<double> value = valueOf(*target, inResults, inRepetitions)) {
            const bool met = *value <= target->limit;
            std::printf("%-*s %9.2f %9.2f  %s\n", width, target->description, *value, target->limit,
                        met ? "met" : "MISSED");
            allMet &= met;
        } else if (inExpectAll) {
            std::printf("%-*s %9s %9.2f  NOT MEASURED\n", width, target->description, "-", target->limit);
            allMet = false;
        }
    }
    return allMet;
}

} // namespace Bench
