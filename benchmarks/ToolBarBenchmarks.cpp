#include "InTurns.h"
#include "StockStyle.h"
#include "Targets.h"

#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/tools/base/VeskStackedToolOptionsBars.h>
#include <vxwidgets/tools/brushes/VeskLiquifyToolOptionsBar.h>
#include <vxwidgets/tools/brushes/VeskPanAndZoomOptionsBar.h>
#include <vxwidgets/tools/brushes/VeskRetouchBrushOptionsBar.h>
#include <vxwidgets/tools/masking/VeskCleanupToolsOptionsBar.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushOptionsBar.h>
#include <vxwidgets/tools/masking/VeskMaskingGradientOptionsBar.h>
#include <vxwidgets/tools/masking/VeskPolygonalMaskOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar2.h>
#include <vxwidgets/tools/masking/VeskRefineBrushOptionsBar.h>

#include <QApplication>
#include <QBoxLayout>
#include <QStackedWidget>

#include <functional>

namespace {

/// The bar of every masking and brush tool, as a host stacks them.
QList<VeskToolOptionsBar*> createEveryBar()
{
    auto* maskingBrush = new VeskMaskingBrushOptionsBar;
    maskingBrush->setupOverflowMenu(new QWidget);
    return {maskingBrush,
            new VeskPolygonalMaskOptionsBar,
            new VeskCleanupToolsOptionsBar(false),
            new VeskRefineBrushOptionsBar,
            new VeskRetouchBrushOptionsBar,
            new VeskLiquifyToolOptionsBar,
            new VeskQuickMaskOptionsBar,
            new VeskQuickMaskOptionsBar2,
            new VeskMaskingGradientOptionsBar(true),
            new VeskMaskingGradientOptionsBar(false),
            new VeskPanAndZoomOptionsBar};
}

/// A host's round of tool changes: the last bar ordered out, the next one shown and ordered in, and the window brought
/// up to date, so that the stack's layout work is counted too.
void switchThroughEveryBar(benchmark::State& ioState, const QList<VeskToolOptionsBar*>& inBars,
                           const std::function<void(int)>& inShow)
{
    int current = 0;
    inBars.at(current)->orderIn();
    for (auto _ : ioState) {
        for (int next = 0; next < inBars.count(); ++next) {
            inBars.at(current)->orderOut();
            inShow(next);
            inBars.at(next)->orderIn();
            current = next;
            QApplication::sendPostedEvents();
        }
    }
    inBars.at(current)->orderOut();
}

void switchStackedToolOptionsBars(benchmark::State& ioState)
{
    QWidget window;
    auto* stack = new VeskStackedToolOptionsBars;
    (new QVBoxLayout(&window))->addWidget(stack);
    const QList<VeskToolOptionsBar*> bars = createEveryBar();
    for (VeskToolOptionsBar* bar : bars)
        stack->addToolOptionsBar(bar);
    window.resize(1200, 40);
    window.show();
    switchThroughEveryBar(ioState, bars, [stack](int inIndex) { stack->setCurrentIndex(inIndex); });
}

void switchQStackedWidget(benchmark::State& ioState)
{
    QWidget window;
    auto* stack = new QStackedWidget;
    // The bars are ours on both sides; the stack itself wears Qt's own style, as every stock widget of a baseline.
    stack->setStyle(Bench::stockStyle());
    (new QVBoxLayout(&window))->addWidget(stack);
    const QList<VeskToolOptionsBar*> bars = createEveryBar();
    for (VeskToolOptionsBar* bar : bars)
        stack->addWidget(bar);
    window.resize(1200, 40);
    window.show();
    switchThroughEveryBar(ioState, bars, [stack](int inIndex) { stack->setCurrentIndex(inIndex); });
}

BENCHMARK(switchStackedToolOptionsBars);
BENCHMARK(switchQStackedWidget);

/// Reaches the slider that the bar keeps to itself.
struct MaskingBrushBar : VeskMaskingBrushOptionsBar
{
    using VeskMaskingBrushOptionsBar::brushFlowWidget;
};

constexpr int kStepsPerTurn = 100;

/// One value after another, as a drag of the handle sends them, each to the host's slot.
void stepThrough(VeskHSliderEditWidget& ioSlider, int& ioValue)
{
    for (int step = 0; step < kStepsPerTurn; ++step)
        ioSlider.setValue(ioValue = (ioValue + 1) % 100);
}

/// The bar's slider and a bare one, a hundred steps of each in turn.
void stepSliders(benchmark::State& ioState)
{
    MaskingBrushBar bar;
    bar.setupOverflowMenu(new QWidget);
    bar.orderIn();
    int barReceived = 0;
    QObject::connect(&bar, &VeskMaskingBrushOptionsBar::brushFlowChanged, &bar, [&](int) { ++barReceived; });
    VeskHSliderEditWidget bare;
    int bareReceived = 0;
    QObject::connect(&bare, &VeskHSliderEditWidget::valueChanged, &bare, [&](int) { ++bareReceived; });

    int barValue = 0;
    int bareValue = 0;
    Bench::takeTurns(ioState, {"maskingBrush", [&] { stepThrough(*bar.brushFlowWidget(), barValue); }},
                     {"bare", [&] { stepThrough(bare, bareValue); }});
    if (barReceived == 0 || bareReceived == 0)
        ioState.SkipWithError("the host heard nothing");
}

BENCHMARK(stepSliders);

const Bench::Target kToolSwitch{"Switching the active tool through every option bar, against a QStackedWidget",
                                "switchStackedToolOptionsBars", "switchQStackedWidget", 1.2};
const Bench::Target kSliderStep{"A slider step of the masking brush bar reaching the host, against a bare slider",
                                "stepSliders:maskingBrush", "stepSliders:bare", 1.1};

} // namespace
