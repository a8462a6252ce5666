#include "Targets.h"

#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/devtools/VXDebugEventFilter.h>

#include <QApplication>
#include <QMouseEvent>

#include <chrono>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

namespace {

constexpr int kMovesPerTurn = 100;

/// The processor time of this thread, which other programs hardly disturb.
double threadSeconds()
{
#ifdef Q_OS_UNIX
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
#else
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

/// Moves the pointer to and fro across a shown button, through the application as the platform would deliver it, and
/// returns the time that took.
double moveAcross(VeskButton& ioButton)
{
    const double start = threadSeconds();
    for (int step = 0; step < kMovesPerTurn; ++step) {
        const QPointF position(10 + step % 100, 14);
        QMouseEvent move(QEvent::MouseMove, position, ioButton.mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&ioButton, &move);
    }
    return threadSeconds() - start;
}

/// Two like buttons, one of them beside an installed filter that watches moves, but of another control. They take
/// short turns, in alternating order, so that whatever else the machine does slows both alike; each counter is the
/// time of one turn.
void moveBesideFilter(benchmark::State& ioState)
{
    Test::applyTheme();
    const VXQtSysInfo::BuildOverride release(VXQtSysInfo::Build::Release);
    VeskButton bare(QStringLiteral("Apply"));
    VeskButton filtered(QStringLiteral("Apply"));
    for (VeskButton* button : {&bare, &filtered}) {
        button->setObjectName(QStringLiteral("mApplyButton"));
        button->resize(120, 28);
        button->show();
    }
    QCoreApplication::processEvents();

    VXDebugEventFilter filter(true, nullptr);
    filter.addEvent(QEvent::MouseMove);
    filter.addObjectName(QStringLiteral("mCancelButton"));
    filtered.installEventFilter(&filter);

    double bareTime = 0;
    double filteredTime = 0;
    bool bareFirst = true;
    for (auto _ : ioState) {
        if (bareFirst) {
            bareTime += moveAcross(bare);
            filteredTime += moveAcross(filtered);
        } else {
            filteredTime += moveAcross(filtered);
            bareTime += moveAcross(bare);
        }
        bareFirst = !bareFirst;
    }
    const auto turns = double(ioState.iterations());
    ioState.counters["bare"] = bareTime / turns;
    ioState.counters["filtered"] = filteredTime / turns;
}
BENCHMARK(moveBesideFilter);

const Bench::Target kUnwatchedMove{"Mouse move to an unwatched button with the debug filter (release), against none",
                                   "moveBesideFilter:filtered", "moveBesideFilter:bare", 1.1};

} // namespace
