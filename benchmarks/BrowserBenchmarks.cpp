// What the user does in a large grid. Every measurement includes the frame that shows the result.

#include "BrowserWindow.h"
#include "Targets.h"

#include <support/Input.h>

#include <vxwidgets/cells/BrowserItem.h>

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QListView>

#include <optional>

namespace {

using Bench::BrowserWindow;
using Bench::inTurn;
using Bench::kColumns;
using Bench::kThumbnailBounds;
using Bench::kViewSize;
using Bench::measureInTurn;
using Bench::onAllThreads;
using Bench::ScrollWalk;
using Photos = Test::SyntheticBrowserModel;

constexpr int kCellSide = kViewSize.width() / kColumns;
constexpr int kScrollStep = 40;
/// The last rows, among which the user moves about. The model has room for all their thumbnails.
constexpr int kRowsInUse = 30;

/// The browser's photos and names for a QListView.
class ListModel : public QAbstractListModel
{
public:
    explicit ListModel(qint64 inPhotos)
        : mCount(int(inPhotos))
    {
    }

    int rowCount(const QModelIndex&) const override { return mCount; }
    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        if (inRole != Qt::DisplayRole && inRole != Qt::DecorationRole)
            return {};
        const VXExploreKey key = Photos::photoKey(inIndex.row());
        if (inRole == Qt::DisplayRole)
            return mPhotos.labelForItem(key, VeskBrowserLabelType::Name);

        QIcon& thumbnail = mThumbnails[inIndex.row()];
        if (thumbnail.isNull())
            thumbnail = QPixmap::fromImage(mPhotos.imageForItem(key, nullptr, kThumbnailBounds, false));
        return thumbnail;
    }

private:
    mutable Photos mPhotos{0};
    mutable QHash<int, QIcon> mThumbnails;
    int mCount;
};

/// The same grid in a QListView.
struct ListWindow : Bench::Window
{
    explicit ListWindow(qint64 inPhotos)
        : model(inPhotos)
    {
        Bench::makeFastestIconList(view, kThumbnailBounds, {kCellSide, kCellSide});
        present(view);
    }

    void open()
    {
        view.setModel(&model);
        // The view puts off its layout, and the frame that follows it.
        view.doItemsLayout();
        QCoreApplication::processEvents();
    }

    ListModel model;
    QListView view;
};

/// Times the steps, each with its frame, of walks from 0 to the last position and back. The first walk doesn't count:
/// it brings the thumbnails on the way into the caches.
void measureWalks(benchmark::State& ioState, int inLast, const std::function<void(int inFrom, int inTo)>& inStep)
{
    const int steps = 2 * inLast;
    const auto positionAt = [&](int inTime) { return std::min(inTime, steps - inTime); };
    const auto walk = [&] {
        for (int time = 0; time < steps; ++time) {
            inStep(positionAt(time), positionAt(time + 1));
            QCoreApplication::processEvents();
        }
    };
    walk();
    while (ioState.KeepRunningBatch(steps))
        walk();
}

int firstRowInUse(qint64 inPhotos)
{
    return int(inPhotos) / kColumns - kRowsInUse;
}

int firstRowInUse(const benchmark::State& inState)
{
    return firstRowInUse(inState.range(0));
}

/// The walk over the last rows of a grid.
ScrollWalk walkOfRows(QScrollBar* ioBar, qint64 inPhotos, int inRowHeight, int inStep = kScrollStep)
{
    return {ioBar, firstRowInUse(inPhotos) * inRowHeight, kRowsInUse * inRowHeight - kViewSize.height() - inRowHeight,
            inStep};
}

/// What a drag of the scroll bar's handle does to a grid: each frame lies a page and a row on from the one before, so
/// that every cell it shows is new.
int jumpOf(int inRowHeight)
{
    return kViewSize.height() + inRowHeight;
}

/// Against the same browser with fewer photos.
void scroll(benchmark::State& ioState, VeskBrowserCellStyle inStyle)
{
    constexpr qint64 kFewerPhotos = 1'000;
    BrowserWindow browser(ioState.range(0), inStyle);
    BrowserWindow fewer(kFewerPhotos, inStyle);
    browser.open();
    fewer.open();
    const int rowHeight = browser.controller.gridInfo().cellHeight;
    ScrollWalk measured = walkOfRows(browser.bar(), ioState.range(0), rowHeight);
    ScrollWalk baseline = walkOfRows(fewer.bar(), kFewerPhotos, rowHeight);
    measureInTurn(ioState, measured, baseline);
}

/// Against a QListView of as many photos.
void scrollAgainstList(benchmark::State& ioState, VeskBrowserCellStyle inStyle)
{
    BrowserWindow browser(ioState.range(0), inStyle);
    ListWindow list(ioState.range(0));
    browser.open();
    list.open();
    ScrollWalk measured = walkOfRows(browser.bar(), ioState.range(0), browser.controller.gridInfo().cellHeight);
    ScrollWalk baseline = walkOfRows(list.view.verticalScrollBar(), ioState.range(0), kCellSide);
    measureInTurn(ioState, measured, baseline);
}

/// The same walk in jumps, as a drag of the scroll bar takes it.
void jumpAgainstList(benchmark::State& ioState, VeskBrowserCellStyle inStyle)
{
    BrowserWindow browser(ioState.range(0), inStyle);
    ListWindow list(ioState.range(0));
    browser.open();
    list.open();
    const int rowHeight = browser.controller.gridInfo().cellHeight;
    ScrollWalk measured = walkOfRows(browser.bar(), ioState.range(0), rowHeight, jumpOf(rowHeight));
    ScrollWalk baseline = walkOfRows(list.view.verticalScrollBar(), ioState.range(0), kCellSide, jumpOf(kCellSide));
    measureInTurn(ioState, measured, baseline);
}

/// Right and Left through the last rows, which scrolls now and then.
void arrowKey(benchmark::State& ioState)
{
    BrowserWindow browser(ioState.range(0));
    browser.open();
    const int first = firstRowInUse(ioState) * kColumns;
    browser.controller.selectBrowseItem(Photos::photoKey(first), true, kVXMostSelected);
    browser.controller.ensureItemVisible(Photos::photoKey(first));

    measureWalks(ioState, kRowsInUse / 3 * kColumns, [&](int inFrom, int inTo) {
        QKeyEvent press(QEvent::KeyPress, inTo > inFrom ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&browser.view, &press);
        if (Photos::photoNumber(browser.controller.mostSelectedKey()) != first + inTo)
            qFatal("The arrow key did not move the selection");
    });
}

/// Every move takes the pointer to the next cell.
void hover(benchmark::State& ioState)
{
    BrowserWindow browser(ioState.range(0));
    browser.open();
    const int first = firstRowInUse(ioState) * kColumns;
    browser.controller.ensureItemVisible(Photos::photoKey(first));

    measureWalks(ioState, kColumns - 1, [&](int, int inTo) {
        const QPoint position(inTo * kCellSide + kCellSide / 2, kCellSide / 2);
        Test::moveMouse(browser.view.viewport(), position);
        if (!browser.cell(first + inTo)->hovering())
            qFatal("The cell did not notice the pointer");
    });
}

/// A new window each time, so that nothing is left from the time before.
template <typename Window>
void open(benchmark::State& ioState)
{
    std::optional<Window> window;
    for (auto _ : ioState) {
        ioState.PauseTiming();
        window.emplace(ioState.range(0));
        ioState.ResumeTiming();
        window->open();
    }
}

void openBrowser(benchmark::State& ioState)
{
    open<BrowserWindow<>>(ioState);
}

void openList(benchmark::State& ioState)
{
    open<ListWindow>(ioState);
}

void selectAll(benchmark::State& ioState)
{
    BrowserWindow browser(ioState.range(0));
    browser.open();
    for (auto _ : ioState) {
        browser.controller.selectAllBrowseItems();
        QCoreApplication::processEvents();

        ioState.PauseTiming();
        browser.controller.clearSelectedBrowseItems(true);
        QCoreApplication::processEvents();
        ioState.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(scroll, rectangles, VeskBrowserCellStyle::Rectangle)->Apply(inTurn);
BENCHMARK_CAPTURE(scroll, squares, VeskBrowserCellStyle::Square)->Apply(inTurn);
BENCHMARK_CAPTURE(scrollAgainstList, rectangles, VeskBrowserCellStyle::Rectangle)->Apply(inTurn);
BENCHMARK_CAPTURE(scrollAgainstList, squares, VeskBrowserCellStyle::Square)->Apply(inTurn);
BENCHMARK_CAPTURE(jumpAgainstList, rectangles, VeskBrowserCellStyle::Rectangle)->Apply(inTurn);
BENCHMARK_CAPTURE(jumpAgainstList, squares, VeskBrowserCellStyle::Square)->Apply(inTurn);
BENCHMARK(arrowKey)->Arg(1'000)->Arg(100'000)->Apply(onAllThreads);
BENCHMARK(hover)->Arg(1'000)->Arg(100'000)->Apply(onAllThreads);
BENCHMARK(openBrowser)->Arg(10'000)->Arg(100'000)->Iterations(3)->Apply(onAllThreads);
BENCHMARK(openList)->Arg(100'000)->Iterations(3)->Apply(onAllThreads);
BENCHMARK(selectAll)->Arg(10'000)->Arg(100'000)->Apply(onAllThreads);

const Bench::Target kTargets[] = {
    {"A scroll frame of rectangle cells at the end of 100,000 photos against 1,000",
     "scroll/rectangles/100000:measured", "scroll/rectangles/100000:baseline", 1.1},
    {"A scroll frame of square cells at the end of 100,000 photos against 1,000", "scroll/squares/100000:measured",
     "scroll/squares/100000:baseline", 1.1},
    {"A scroll frame of rectangle cells against a QListView in Qt's own style",
     "scrollAgainstList/rectangles/100000:measured", "scrollAgainstList/rectangles/100000:baseline", 1.4},
    {"A scroll frame of square cells against a QListView in Qt's own style",
     "scrollAgainstList/squares/100000:measured", "scrollAgainstList/squares/100000:baseline", 1.4},
    {"A jump of a page and a row of rectangle cells, against a QListView in Qt's own style",
     "jumpAgainstList/rectangles/100000:measured", "jumpAgainstList/rectangles/100000:baseline", 2.5},
    {"A jump of a page and a row of square cells, against a QListView in Qt's own style",
     "jumpAgainstList/squares/100000:measured", "jumpAgainstList/squares/100000:baseline", 2.5},
    {"An arrow key among 100,000 photos against 1,000", "arrowKey/100000", "arrowKey/1000", 1.2},
    {"A hover move among 100,000 photos against 1,000", "hover/100000", "hover/1000", 1.2},
    {"Opening 100,000 photos against 10,000", "openBrowser/100000", "openBrowser/10000", 12},
    {"Opening 100,000 photos against a QListView in Qt's own style", "openBrowser/100000", "openList/100000", 15},
    {"Select All of 100,000 photos against 10,000", "selectAll/100000", "selectAll/10000", 12},
};

} // namespace
