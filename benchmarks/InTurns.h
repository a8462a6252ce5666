#pragma once

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

namespace Bench {

/// The processor time of this thread, which other programs hardly disturb.
inline double threadSeconds()
{
#ifdef Q_OS_UNIX
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
#else
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

/// One side of a comparison: a turn of its work, and the counter that its time goes to.
struct Side
{
    std::string counter;
    std::function<void()> turn;
};

/// Times two sides in short turns, in alternating order, so that whatever else the machine does slows both alike. An
/// iteration is a turn of each; each side's counter is the time of one of its turns.
inline void takeTurns(benchmark::State& ioState, const Side& inMeasured, const Side& inBaseline)
{
    double measured = 0;
    double baseline = 0;
    const auto time = [](const Side& inSide) {
        const double start = threadSeconds();
        inSide.turn();
        return threadSeconds() - start;
    };
    bool measuredFirst = true;
    for (auto _ : ioState) {
        if (measuredFirst) {
            measured += time(inMeasured);
            baseline += time(inBaseline);
        } else {
            baseline += time(inBaseline);
            measured += time(inMeasured);
        }
        measuredFirst = !measuredFirst;
    }
    const auto turns = double(ioState.iterations());
    ioState.counters[inMeasured.counter] = measured / turns;
    ioState.counters[inBaseline.counter] = baseline / turns;
}

} // namespace Bench
