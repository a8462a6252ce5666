#include "Targets.h"

#include <QApplication>

#include <algorithm>

namespace {

using Run = benchmark::BenchmarkReporter::Run;

/// Processor time, which other programs hardly disturb, unless the benchmark waits for something and says so, or times
/// itself.
double secondsPerIteration(const Run& inRun)
{
    const std::string& timeType = inRun.run_name.time_type;
    const bool usesClock = timeType.ends_with("real_time") || timeType.ends_with("manual_time");
    return (usesClock ? inRun.real_accumulated_time : inRun.cpu_accumulated_time) / double(inRun.iterations);
}

/// Prints as usual, and keeps the best of each benchmark's repetitions, since noise only ever adds time; and every
/// repetition's counters, for the ratios of two sides taken in turns.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    CollectingReporter()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& inRuns) override
    {
        std::vector<Run> measured;
        std::ranges::copy_if(inRuns, std::back_inserter(measured),
                             [](const Run& inRun) { return inRun.run_type == Run::RT_Iteration; });
        if (measured.empty())
            return;

        const Run& best = *std::ranges::min_element(measured, {}, secondsPerIteration);
        ConsoleReporter::ReportRuns({best});
        if (best.error_occurred)
            return;

        const std::string name =
            best.run_name.function_name + (best.run_name.args.empty() ? "" : "/" + best.run_name.args);
        mResults[name] = secondsPerIteration(best);
        for (const auto& [counter, value] : best.counters)
            mResults[name + ':' + counter] = value;
        for (const Run& repetition : measured) {
            if (repetition.error_occurred)
                continue;
            for (const auto& [counter, value] : repetition.counters)
                mRepetitions[name + ':' + counter].push_back(value);
        }
    }

    const Bench::Results& results() const { return mResults; }
    const Bench::Repetitions& repetitions() const { return mRepetitions; }

private:
    Bench::Results mResults;
    Bench::Repetitions mRepetitions;
};

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return Bench::reportTargets(reporter.results(), reporter.repetitions(), benchmark::GetBenchmarkFilter().empty())
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
