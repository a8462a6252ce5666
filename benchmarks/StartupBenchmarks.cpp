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

BENCHMARK_CAPTURE(startUp, bare, "vxstartup_bare")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(startUp, themed, "vxstartup_themed")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(startUp, web, "vxstartup_web")->Unit(benchmark::kMillisecond)->UseRealTime();

const Bench::Target kStartUp{"Start-up with theme and fonts against bare Qt", "startUp/themed", "startUp/bare", 1.5};
const Bench::Target kStartUpWithWeb{"Start-up of a host ready for web views, the engine unloaded, against bare Qt",
                                    "startUp/web", "startUp/bare", 1.5};

} // namespace
