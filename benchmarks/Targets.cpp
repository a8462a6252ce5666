#include "Targets.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace Bench {

namespace {

std::vector<const Target*>& targets()
{
    static std::vector<const Target*> sTargets;
    return sTargets;
}

std::optional<double> valueOf(const Target& inTarget, const Results& inResults)
{
    if (!inResults.contains(inTarget.measured))
        return std::nullopt;
    if (inTarget.baseline.empty())
        return inResults.at(inTarget.measured);
    if (!inResults.contains(inTarget.baseline))
        return std::nullopt;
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

bool reportTargets(const Results& inResults, bool inExpectAll)
{
    bool allMet = true;
    std::printf("\n%-80s %9s %9s\n", "Target", "measured", "at most");
    for (const Target* target : targets()) {
        if (const std::optional<double> value = valueOf(*target, inResults)) {
            const bool met = *value <= target->limit;
            std::printf("%-80s %9.2f %9.2f  %s\n", target->description, *value, target->limit, met ? "met" : "MISSED");
            allMet &= met;
        } else if (inExpectAll) {
            std::printf("%-80s %9s %9.2f  NOT MEASURED\n", target->description, "-", target->limit);
            allMet = false;
        }
    }
    return allMet;
}

} // namespace Bench
