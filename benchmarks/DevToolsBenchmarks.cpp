#include "Targets.h"

#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/devtools/VXDebugEventFilter.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

constexpr int kMovesPerIteration = 100;

/// Moves the pointer to and fro across a shown button, through the application as the platform would deliver it.
void moveAcross(benchmark::State& ioState, bool inFiltered)
{
    Test::applyTheme();
    const VXQtSysInfo::BuildOverride release(VXQtSysInfo::Build::Release);
    VeskButton button(QStringLiteral("Apply"));
    button.setObjectName(QStringLiteral("mApplyButton"));
    button.resize(120, 28);
    button.show();
    QCoreApplication::processEvents();

    // The filter watches moves, but of another control.
    std::unique_ptr<VXDebugEventFilter> filter;
    if (inFiltered) {
        filter = std::make_unique<VXDebugEventFilter>(true, nullptr);
        filter->addEvent(QEvent::MouseMove);
        filter->addObjectName(QStringLiteral("mCancelButton"));
        button.installEventFilter(filter.get());
    }

    for (auto _ : ioState) {
        for (int step = 0; step < kMovesPerIteration; ++step) {
            const QPointF position(10 + step % 100, 14);
            QMouseEvent move(QEvent::MouseMove, position, button.mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&button, &move);
        }
    }
}

void moveWithoutFilter(benchmark::State& ioState)
{
    moveAcross(ioState, false);
}

void moveWithUnwatchingFilter(benchmark::State& ioState)
{
    moveAcross(ioState, true);
}

BENCHMARK(moveWithoutFilter);
BENCHMARK(moveWithUnwatchingFilter);

const Bench::Target kUnwatchedMove{"Mouse move to an unwatched button with the debug filter (release), against none",
                                   "moveWithUnwatchingFilter", "moveWithoutFilter", 1.1};

} // namespace
