#include "Targets.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr int kRounds = 30;

/// The seconds that the program took from start to end, or nothing when it did not succeed.
std::optional<double> secondsOf(const QString& inProgram)
{
    QElapsedTimer clock;
    clock.start();
    if (QProcess::execute(inProgram) != EXIT_SUCCESS)
        return std::nullopt;
    return double(clock.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> inValues)
{
    const auto middle = inValues.begin() + std::ssize(inValues) / 2;
    std::ranges::nth_element(inValues, middle);
    return *middle;
}

/// Times whole processes, since loading the libraries is much of what a user waits for. The three programs start in
/// turns, each round in another order, so that the programs of a round meet the machine in the same mood; the ratios
/// are those of a round's start-ups, and the one in the middle of the rounds counts. A busy machine slows a start-up
/// now and then by a third, which a comparison of programs timed apart, even of their fastest runs, would count.
void startUps(benchmark::State& ioState)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const std::array programs = {folder.filePath(QStringLiteral("vxstartup_bare")),
                                 folder.filePath(QStringLiteral("vxstartup_themed")),
                                 folder.filePath(QStringLiteral("vxstartup_web"))};
    for (auto _ : ioState) {
        std::vector<double> themed, web;
        for (int round = 0; round < kRounds; ++round) {
            std::array<double, programs.size()> seconds{};
            for (size_t turn = 0; turn < programs.size(); ++turn) {
                const size_t program = (turn + size_t(round)) % programs.size();
                const std::optional<double> taken = secondsOf(programs[program]);
                if (!taken) {
                    ioState.SkipWithError("A program did not start up");
                    return;
                }
                seconds[program] = *taken;
            }
            themed.push_back(seconds[1] / seconds[0]);
            web.push_back(seconds[2] / seconds[0]);
        }
        ioState.counters["themed"] = median(themed);
        ioState.counters["web"] = median(web);
    }
}

BENCHMARK(startUps)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond)->UseRealTime();

const Bench::Target kStartUp{"Start-up with theme and fonts against bare Qt", "startUps:themed", "", 1.5};
const Bench::Target kStartUpWithWeb{"Start-up of a host ready for web views, the engine unloaded, against bare Qt",
                                    "startUps:web", "", 1.5};

} // namespace
