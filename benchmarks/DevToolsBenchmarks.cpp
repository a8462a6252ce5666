#include "InTurns.h"
#include "Targets.h"

#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/devtools/VXDebugEventFilter.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr int kMovesPerTurn = 100;

/// Moves the pointer to and fro across a shown button, through the application as the platform would deliver it.
void moveAcross(VeskButton& ioButton)
{
    for (int step = 0; step < kMovesPerTurn; ++step) {
        const QPointF position(10 + step % 100, 14);
        QMouseEvent move(QEvent::MouseMove, position, ioButton.mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&ioButton, &move);
    }
}

/// Two like buttons, one of them beside an installed filter that watches moves, but of another control, a hundred moves
/// of each in turn.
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

    Bench::takeTurns(ioState, {"filtered", [&] { moveAcross(filtered); }}, {"bare", [&] { moveAcross(bare); }});
}
BENCHMARK(moveBesideFilter);

const Bench::Target kUnwatchedMove{"Mouse move to an unwatched button with the debug filter (release), against none",
                                   "moveBesideFilter:filtered", "moveBesideFilter:bare", 1.1};

} // namespace
