#pragma once

#include "StockStyle.h"

#include <support/Input.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QCoreApplication>
#include <QListView>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

namespace Bench {

constexpr QSize kViewSize(1620, 1000);
constexpr int kColumns = 8;
/// What a rectangle cell of that grid asks its model for.
constexpr QSize kThumbnailBounds(195, 135);

/// Qt hands some of its painting and scaling to other threads, and that has to count.
inline void onAllThreads(benchmark::internal::Benchmark* ioBenchmark)
{
    ioBenchmark->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

/// A themed window of the size in which a view is measured.
struct Window
{
    explicit Window(QSize inSize = kViewSize)
        : size(inSize)
    {
        Test::applyTheme();
        window.resize(size);
    }

    /// Returns once the view has been painted.
    void present(QWidget& ioView)
    {
        ioView.setParent(&window);
        ioView.resize(size);
        window.show();
        QCoreApplication::processEvents();
    }

    QSize size;
    QWidget window;
};

/// Sets a grid of photos in a QListView up as it is fastest: uniform items that stay in place, scrolled by the pixel.
/// It wears Qt's own style: in ours, the cost of our item view painter would count on the list's side. Like the
/// browsers it is measured against, it shows no scroll bar.
inline void makeFastestIconList(QListView& ioView, QSize inIconSize, QSize inGridSize)
{
    ioView.setStyle(stockStyle());
    ioView.setViewMode(QListView::IconMode);
    ioView.setMovement(QListView::Static);
    ioView.setUniformItemSizes(true);
    ioView.setIconSize(inIconSize);
    ioView.setGridSize(inGridSize);
    ioView.setFrameShape(QFrame::NoFrame);
    ioView.setVerticalScrollMode(QListView::ScrollPerPixel);
    ioView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

/// A browser that is on screen, and empty until open() is called.
template <typename Model = Test::SyntheticBrowserModel>
struct BrowserWindow : Window, Test::Browser<Test::BrowserController, Model>
{
    explicit BrowserWindow(qint64 inPhotos, VeskBrowserCellStyle inStyle = VeskBrowserCellStyle::Rectangle)
        : BrowserWindow::Browser({.photos = int(inPhotos), .columns = kColumns, .size = kViewSize})
    {
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(inStyle);
        this->controller.setCellStyle(style.get());
        present(this->view);
    }

    /// Returns once the first frame has been painted.
    void open()
    {
        this->show();
        QCoreApplication::processEvents();
    }
};

/// A walk of a view from a start over a length and back, and the processor time of its frames.
class ScrollWalk
{
public:
    /// Takes the view to where the walk is at a time, from where it was at the time before.
    using Move = std::function<void(int inTime)>;

    ScrollWalk(int inSteps, Move inMove)
        : mMove(std::move(inMove))
        , mSteps(inSteps)
    {
    }
    /// In even steps of the scroll bar's value, as a drag of its handle takes them.
    ScrollWalk(QScrollBar* ioBar, int inStart, int inLength, int inStep)
        : ScrollWalk(2 * (inLength / inStep), {})
    {
        mMove = [ioBar, inStart, inStep, steps = mSteps](int inTime) {
            ioBar->setValue(inStart + std::min(inTime, steps - inTime) * inStep);
        };
    }

    /// In notches of the wheel over the viewport, as a mouse turns it: each notch goes as far as the view makes it.
    static ScrollWalk ofWheel(QWidget* ioViewport, QScrollBar* ioBar, int inStart, int inLength)
    {
        ioBar->setValue(inStart);
        Test::turnWheel(ioViewport, -1);
        Test::runUntilIdle();
        const int notch = ioBar->value() - inStart;
        if (notch <= 0)
            qFatal("A notch of the wheel does not scroll the view");
        // The walk goes back to its start first.
        const int steps = 2 * (inLength / notch);
        return {steps, [ioViewport, steps](int inTime) {
                    const bool onward = inTime > 0 && inTime <= steps / 2;
                    Test::turnWheel(ioViewport, onward ? -1 : 1);
                }};
    }

    int steps() const { return mSteps; }
    double seconds() const { return mSeconds; }
    double secondsPerFrame() const { return mSeconds / double(mFrames); }

    /// Scrolls to where the walk is at inTime and waits for the frame, and times both if inTimed.
    void step(int inTime, bool inTimed)
    {
        // Qt hands some painting to other threads, so the clock is the whole process's.
        const std::clock_t before = std::clock();
        mMove(inTime);
        // All that the step puts off belongs to its frame: left for the next turn of the loop, it would be timed with
        // the other view's step.
        Test::runUntilIdle();
        if (inTimed) {
            mSeconds += double(std::clock() - before) / CLOCKS_PER_SEC;
            ++mFrames;
        }
    }

private:
    Move mMove;
    int mSteps;
    double mSeconds = 0;
    qint64 mFrames = 0;
};

/// Times the walks of two views, a step of each in turn. Views measured seconds apart meet a busy machine in different
/// moods, which sways their ratio more than any cost of the library; frames taken in turn share whatever else the
/// machine is doing. The first view's frames give the time, and the counters "measured" and "baseline" are the two
/// views' frames. The first two walks don't count: they bring the thumbnails on the way into the caches.
inline void measureInTurn(benchmark::State& ioState, ScrollWalk& ioMeasured, ScrollWalk& ioBaseline)
{
    ScrollWalk* const walks[] = {&ioMeasured, &ioBaseline};
    const int steps = std::max(ioMeasured.steps(), ioBaseline.steps());
    const auto walk = [&](bool inTimed) {
        for (int time = 0; time < steps; ++time)
            for (ScrollWalk* each : walks)
                if (time < each->steps())
                    each->step(time, inTimed);
    };
    walk(false);
    walk(false);
    while (ioState.KeepRunningBatch(ioMeasured.steps())) {
        const double before = ioMeasured.seconds();
        walk(true);
        ioState.SetIterationTime(ioMeasured.seconds() - before);
    }
    ioState.counters["measured"] = ioMeasured.secondsPerFrame();
    ioState.counters["baseline"] = ioBaseline.secondsPerFrame();
}

/// Frames that time themselves with measureInTurn(), for the largest of the sizes.
inline void inTurn(benchmark::internal::Benchmark* ioBenchmark)
{
    ioBenchmark->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace Bench
