// A filmstrip at the end of a long leader: scrolling it, and following the leader's selection.

#include "BrowserWindow.h"
#include "Targets.h"

#include <support/Pixels.h>

#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxcore/imaging/VXImage.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstrip.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QListView>
#include <QScrollBar>

namespace {

using Bench::inTurn;
using Bench::measureInTurn;
using Bench::onAllThreads;
using Bench::ScrollWalk;
using Photos = Test::SyntheticBrowserModel;

constexpr QSize kStripSize(1620, 160);
/// The strip's cells are as wide as its viewport is high.
constexpr int kCellSide = kStripSize.height();
constexpr int kScrollStep = 40;
/// The last cells, among which the user moves about. The strip's cache has room for their thumbnails.
constexpr int kCellsInUse = 16;
constexpr size_t kLeaderSender = 1;

/// The thumbnail of a made-up photo, in its colour.
QImage thumbnailOf(int inPhoto, const QSize& inSize)
{
    return Test::filled(inSize, Photos::photoColor(inPhoto));
}

/// A leader of made-up photos, which has every preview at hand.
class Leader : public IFilmstripLeader
{
public:
    explicit Leader(qint64 inPhotos)
    {
        VXExploreResultView::Items items;
        items.reserve(size_t(inPhotos));
        for (int photo = 0; photo < inPhotos; ++photo)
            items.push_back(makeRef<VXExplorePhoto>(Photos::photoKey(photo)));
        mResult = makeRef<VXExploreResultView>(std::move(items));
    }

    IFilmstripFollower* follower() const { return mFollower; }

    VXExploreResultView* resultView() override { return mResult.get(); }
    __VXImage* previewForItem(const VXExploreKey& inKey, const QSize& inSize, VeskBrowserRenderContext*, bool,
                              bool& outAvailable, int& outLevel, int& outTag) override
    {
        outAvailable = true;
        outLevel = 0;
        outTag = 0;
        return makeRef<__VXImage>(thumbnailOf(Photos::photoNumber(inKey), inSize)).detach();
    }
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType) override
    {
        return QString::fromStdString(inKey.value());
    }
    VXExploreKey parent(const VXExploreKey&) override { return {}; }
    bool isContainer(const VXExploreKey&) override { return false; }
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override
    {
        return {QString::fromStdString(inKey.value()), false};
    }
    VXExploreKey getObjectIDByPath(const VXQtPath&) override { return {}; }
    int requiredPreviewLevel(const VXExploreKey&) override { return 0; }
    void setFollower(IFilmstripFollower* inFollower) override { mFollower = inFollower; }
    void followerSelectionChanged(const VXExploreKey&) override {}
    void followerDoubleClicked(const VXExploreKey&) override {}
    VeskBrowserItemEditHandler* editHandler() override { return nullptr; }
    VeskBrowserMetadataDelegate* metadataDelegate() override { return nullptr; }
    void followerVisibleKeys(const std::vector<VXExploreKey>&, bool) override {}
    bool sceneFlagExtraItems() override { return false; }
    bool sceneFlagContainers() override { return false; }
    QImage previewForFolder(const VXExploreKey&, VeskBrowserRenderContext*, const QSize&, int) override { return {}; }
    QImage overlayForItem(const VXExploreKey&) override { return {}; }
    void stackClicked(const VXExploreKey&) override {}
    void cullRejectClicked(const VXExploreKey&) override {}

private:
    VXRef<VXExploreResultView> mResult;
    IFilmstripFollower* mFollower = nullptr;
};

/// A strip that follows a leader, on screen with all its cells laid out.
struct StripWindow : Bench::Window
{
    explicit StripWindow(qint64 inPhotos)
        : leader(makeRef<Leader>(inPhotos))
    {
        window.resize(kStripSize);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        layout->addWidget(strip.view());
        strip.initDefaultController();
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(VeskBrowserCellStyle::Square);
        strip.controller()->setCellStyle(style.get());
        strip.controller()->activate();
        strip.view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip.setLeader(leader.get());
        strip.setVisible(true);
        window.show();
        QCoreApplication::processEvents();
        strip.controller()->setBypassUpdateTimer(true);
        leader->follower()->reloadModel();
        while (strip.controller()->visibleKeys().empty())
            QCoreApplication::processEvents();
    }

    QScrollBar* bar() const { return strip.view()->horizontalScrollBar(); }

    VXRef<Leader> leader;
    VeskFilmstrip strip{&window};
};

/// The same thumbnails in one row of a QListView, with the settings under which that is fastest.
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
        if (inRole == Qt::DisplayRole)
            return QString::fromStdString(Photos::photoKey(inIndex.row()).value());
        if (inRole != Qt::DecorationRole)
            return {};
        QIcon& thumbnail = mThumbnails[inIndex.row()];
        if (thumbnail.isNull())
            thumbnail = QPixmap::fromImage(thumbnailOf(inIndex.row(), {kCellSide - 10, kCellSide - 30}));
        return thumbnail;
    }

private:
    mutable QHash<int, QIcon> mThumbnails;
    int mCount;
};

/// It wears Qt's own style, so that the list's side doesn't pay for our item view painter.
struct ListWindow : Bench::Window
{
    explicit ListWindow(qint64 inPhotos)
        : model(inPhotos)
    {
        window.resize(kStripSize);
        view.setStyle(Bench::stockStyle());
        view.setViewMode(QListView::IconMode);
        view.setFlow(QListView::LeftToRight);
        view.setWrapping(false);
        view.setMovement(QListView::Static);
        view.setUniformItemSizes(true);
        view.setIconSize({kCellSide - 10, kCellSide - 30});
        view.setGridSize({kCellSide, kCellSide});
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollMode(QListView::ScrollPerPixel);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setParent(&window);
        view.resize(kStripSize);
        view.setModel(&model);
        window.show();
        view.doItemsLayout();
        QCoreApplication::processEvents();
    }

    ListModel model;
    QListView view;
};

/// Times the steps, each with its frame, of walks from 0 to the last position and back. The first two walks don't
/// count: they bring the thumbnails on the way into the caches.
void measureWalks(benchmark::State& ioState, int inLast, const std::function<void(int inTo)>& inStep)
{
    const int steps = 2 * inLast;
    const auto positionAt = [&](int inTime) { return std::min(inTime, steps - inTime); };
    const auto walk = [&] {
        for (int time = 0; time < steps; ++time) {
            inStep(positionAt(time + 1));
            QCoreApplication::processEvents();
        }
    };
    walk();
    walk();
    while (ioState.KeepRunningBatch(steps))
        walk();
}

/// The walk over the last cells of a strip.
ScrollWalk walkOfCells(QScrollBar* ioBar, qint64 inPhotos, int inCellWidth)
{
    return {ioBar, int(inPhotos - kCellsInUse) * inCellWidth, kCellsInUse * inCellWidth - kStripSize.width(),
            kScrollStep};
}

/// Against the same strip with fewer photos.
void scrollStrip(benchmark::State& ioState)
{
    constexpr qint64 kFewerPhotos = 1'000;
    StripWindow strip(ioState.range(0));
    StripWindow fewer(kFewerPhotos);
    const int cellWidth = strip.strip.controller()->gridInfo().cellWidth;
    ScrollWalk measured = walkOfCells(strip.bar(), ioState.range(0), cellWidth);
    ScrollWalk baseline = walkOfCells(fewer.bar(), kFewerPhotos, cellWidth);
    measureInTurn(ioState, measured, baseline);
}

/// Against a one-row QListView of as many photos.
void scrollStripAgainstList(benchmark::State& ioState)
{
    StripWindow strip(ioState.range(0));
    ListWindow list(ioState.range(0));
    ScrollWalk measured = walkOfCells(strip.bar(), ioState.range(0), strip.strip.controller()->gridInfo().cellWidth);
    ScrollWalk baseline = walkOfCells(list.view.horizontalScrollBar(), ioState.range(0), kCellSide);
    measureInTurn(ioState, measured, baseline);
}

/// The leader's browser selects photo after photo among the last ones, and the strip follows with a frame.
void followSelection(benchmark::State& ioState)
{
    StripWindow strip(ioState.range(0));
    const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    const auto selection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrimary, 0}));
    const int first = int(ioState.range(0)) - kCellsInUse;
    measureWalks(ioState, kCellsInUse - 1, [&](int inTo) {
        const VXExploreKey key = Photos::photoKey(first + inTo);
        selection->clearAll(kLeaderSender);
        selection->select(key, kVXMostSelected, kLeaderSender, true);
        if (!strip.strip.controller()->getBrowserItemByID(key))
            qFatal("The strip did not follow the selection");
    });
    selection->clearAll(kLeaderSender);
}

BENCHMARK(scrollStrip)->Apply(inTurn);
BENCHMARK(scrollStripAgainstList)->Apply(inTurn);
BENCHMARK(followSelection)->Arg(1'000)->Arg(100'000)->Apply(onAllThreads);

const Bench::Target kTargets[] = {
    {"A filmstrip scroll frame at the end of 100,000 photos against 1,000", "scrollStrip/100000:measured",
     "scrollStrip/100000:baseline", 1.1},
    {"A filmstrip scroll frame against a horizontal QListView in Qt's own style",
     "scrollStripAgainstList/100000:measured", "scrollStripAgainstList/100000:baseline", 1.7},
    {"A leader's selection reaching the filmstrip, at 100,000 photos against 1,000", "followSelection/100000",
     "followSelection/1000", 1.2},
};

} // namespace
