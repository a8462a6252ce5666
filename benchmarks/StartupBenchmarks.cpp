#include "Targets.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

/// Times a whole process, since loading the libraries is much of what a user waits for.
void startUp(benchmark::State& ioState, const char* inProgram)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(inProgram);
    for (auto _ : ioState) {
        if (QProcess::execute(program) != EXIT_SUCCESS) {
            ioState.SkipWithError("The program did not start up");
            break;
        }
    }
}

/// Each start-up is one repetition of its own, so that the best of them is one whole process. On a shared machine a
/// process now and then runs a third slower from start to end; an average of a few would mix slow ones with fast ones
/// by chance, and one program's best would then be measured against another's typical.
void startUps(benchmark::internal::Benchmark* ioBenchmark)
{
    constexpr int kStartUps = 30;
    ioBenchmark->Iterations(1)->Repetitions(kStartUps)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(startUp, bare, "vxstartup_bare")->Apply(startUps);
BENCHMARK_CAPTURE(startUp, themed, "vxstartup_themed")->Apply(startUps);
BENCHMARK_CAPTURE(startUp, web, "vxstartup_web")->Apply(startUps);

const Bench::Target kStartUp{"Start-up with theme and fonts against bare Qt", "startUp/themed", "startUp/bare", 1.5};
const Bench::Target kStartUpWithWeb{"Start-up of a host ready for web views, the engine unloaded, against bare Qt",
                                    "startUp/web", "startUp/bare", 1.5};

} // namespace
