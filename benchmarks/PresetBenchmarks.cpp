#include "BrowserWindow.h"
#include "Targets.h"

#include <support/PhotoFolder.h>
#include <support/PresetStore.h>
#include <support/TestBrowser.h>

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringListModel>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kPresetsPerCategory = 100;

/// A store of that many categories, each with its presets.
struct PresetShelf
{
    explicit PresetShelf(qint64 inCategories)
    {
        for (qint64 category = 0; category < inCategories; ++category) {
            const std::string uuid = store.addCategory(QStringLiteral("Category %1").arg(category));
            for (int preset = 0; preset < kPresetsPerCategory; ++preset)
                store.addPreset(QStringLiteral("Preset %1 %2").arg(category).arg(preset), uuid);
        }
    }

    Test::PresetStore store{Test::PresetStore::Storage::Memory};
};

/// Lists the categories, then opens each in a grid, which lays it out and asks every cell in view for its texts.
void listPresets(benchmark::State& ioState)
{
    const PresetShelf shelf(ioState.range(0));
    Bench::Window window;
    VXNDModelAdapter adapter(nullptr);
    VeskGraphicsView view;
    Test::BrowserController controller(VKGVMode::Presets, Bench::kColumns, &view, &adapter);
    window.present(view);
    controller.activate();
    controller.makeViewCurrent();

    for (auto _ : ioState) {
        for (const VXExploreKey& category : adapter.getSortedContainersList()) {
            controller.reinitialize(category, nullptr);
            QCoreApplication::processEvents();
        }
    }
}
BENCHMARK(listPresets)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

const Bench::Target kListing{"Listing and laying out 5,000 presets in 50 categories, against 500 in 5",
                             "listPresets/50", "listPresets/5", 12};

} // namespace

namespace {

/// A category of presets over a photo, whose every preset is rendered and then scaled for its cell, as a grid that
/// shows them all would ask for them.
class RenderedShelf
{
public:
    explicit RenderedShelf(int inCount)
        : mStore(Test::PresetStore::Storage::Memory)
        , mAdapter(nullptr)
    {
        const std::string category = mStore.addCategory(QStringLiteral("Looks"));
        for (int preset = 0; preset < inCount; ++preset)
            mKeys.push_back(
                VXNDModelAdapter::uuidToKey(mStore.addPreset(QStringLiteral("Preset %1").arg(preset), category)));
        QObject::connect(
            &mAdapter, &VXNDModelAdapter::itemImageReadySignal, &mAdapter,
            [this](const VXExploreKey& inKey) { mReady.insert(inKey); }, Qt::QueuedConnection);
        VXRef<VeskBrowserControllerScene> scene;
        QString message;
        mAdapter.createScene(nullptr, VXNDModelAdapter::uuidToKey(category), *scene.out(), message, false);
        auto photo = makeRef<VeskBrowserPreviewParams>();
        QImage pixels(Bench::kThumbnailBounds * 2, QImage::Format_RGB32);
        pixels.fill(Qt::gray);
        photo->setBaseImage(makeRef<__VXImage>(pixels).get());
        mAdapter.setPhotoThumbnail(photo.get(), {}, false);
    }

    /// Renders and scales every preset from empty caches, and returns the seconds that took.
    double pass()
    {
        mAdapter.clearCache();
        mAdapter.clearLocalResizedImageCache();
        QElapsedTimer clock;
        clock.start();
        askAllAndWait(); // the renders
        askAllAndWait(); // their scaled copies
        return double(clock.nsecsElapsed()) / 1e9;
    }

private:
    void askAllAndWait()
    {
        mReady.clear();
        for (const VXExploreKey& key : mKeys)
            mAdapter.imageForItem(key, nullptr, Bench::kThumbnailBounds, false);
        while (mReady.size() < qsizetype(mKeys.size()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    Test::PresetStore mStore;
    VXNDModelAdapter mAdapter;
    std::vector<VXExploreKey> mKeys;
    QSet<VXExploreKey> mReady;
};

/// The passes of a thousand presets and of a hundred go in turns, so that each pair meets the machine, and the memory
/// that the C library keeps, in the same state: the work is spread over every core and timed by the clock, which a
/// busy machine sways more than the library's cost. The ratio in the middle of the rounds counts.
void renderPresetThumbnails(benchmark::State& ioState)
{
    constexpr int kRounds = 15;
    const Test::PhotoServices services;
    RenderedShelf many(1'000);
    RenderedShelf few(100);
    many.pass();
    few.pass();
    for (auto _ : ioState) {
        std::vector<double> ratios;
        double fastest = std::numeric_limits<double>::infinity();
        for (int round = 0; round < kRounds; ++round) {
            const double seconds = many.pass();
            fastest = std::min(fastest, seconds);
            ratios.push_back(seconds / few.pass());
        }
        std::ranges::nth_element(ratios, ratios.begin() + kRounds / 2);
        ioState.counters["against100"] = ratios[kRounds / 2];
        ioState.SetIterationTime(fastest);
    }
}
BENCHMARK(renderPresetThumbnails)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

const Bench::Target kRendering{"Rendering and scaling thumbnails for 1,000 presets, against 100",
                               "renderPresetThumbnails:against100", "", 12};

} // namespace

namespace {

constexpr int kSearchChains = 10;
constexpr int kSearchChainDepth = 5;

/// 5,000 presets in 50 categories, ten chains of five, each category inside the one before; and their names.
struct NestedShelf
{
    NestedShelf()
    {
        for (int chain = 0; chain < kSearchChains; ++chain) {
            std::string parent;
            for (int depth = 0; depth < kSearchChainDepth; ++depth) {
                parent = store.addCategory(QStringLiteral("Category %1 %2").arg(chain).arg(depth), parent,
                                           {VXNDService::kVXRUXPluginIDTamberly});
                for (int preset = 0; preset < kPresetsPerCategory; ++preset) {
                    names << QStringLiteral("Look %1 %2 %3").arg(chain).arg(depth).arg(preset);
                    store.addPreset(names.last(), parent);
                }
            }
        }
    }

    Test::PresetStore store{Test::PresetStore::Storage::Memory};
    QStringList names;
};

/// The keystrokes of one search: each narrows the last, then the text goes back to where it started.
const QStringList kKeystrokes{"look 3", "look 3 4", "look 3 4 5", "look 3 4", "look 3"};

/// One keystroke in the preset browser's search, from the text to the grid that shows the hits.
void searchPresets(benchmark::State& ioState)
{
    const NestedShelf shelf;
    Bench::Window window;
    VXNDModelAdapter adapter(nullptr);
    VeskGraphicsView view;
    VeskPresetBrowserController controller(Bench::kColumns, &view, &adapter, false);
    window.present(view);
    controller.activate();
    controller.makeViewCurrent();

    qsizetype next = 0;
    for (auto _ : ioState) {
        controller.searchFor(kKeystrokes[next++ % kKeystrokes.size()]);
        controller.performSearch();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(searchPresets)->Unit(benchmark::kMillisecond);

/// The same keystroke in a list view over a proxy model that filters the same names, with the settings under which that
/// view is fastest. The list wears Qt's own style: the presets are cells, which our item view painter never draws.
void filterPresetNames(benchmark::State& ioState)
{
    const NestedShelf shelf;
    Bench::Window window;
    QStringListModel names(shelf.names);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&names);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.sort(0);
    QListView list;
    list.setStyle(Bench::stockStyle());
    list.setUniformItemSizes(true);
    list.setModel(&proxy);
    window.present(list);

    qsizetype next = 0;
    for (auto _ : ioState) {
        proxy.setFilterFixedString(kKeystrokes[next++ % kKeystrokes.size()]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(filterPresetNames)->Unit(benchmark::kMillisecond);

const Bench::Target kSearching{"A keystroke of a search through 5,000 presets in 50 nested categories, against a proxy "
                               "model filtering their names in a QListView in Qt's own style",
                               "searchPresets", "filterPresetNames", 2};

/// Lets the benchmark hand the controller a batch as the store's listener does.
class StoreFollower : public VeskPresetBrowserController
{
public:
    using VeskPresetBrowserController::message;
    using VeskPresetBrowserController::VeskPresetBrowserController;
};

/// A batch of the store's messages about a shown category of 100 presets, from its arrival on the GUI thread to the
/// grid that shows the change: saves and removals of presets, and changes of the category's members.
void followStoreMessages(benchmark::State& ioState)
{
    const int count = int(ioState.range(0));
    Test::PresetStore store(Test::PresetStore::Storage::Memory);
    const std::string category = store.addCategory(QStringLiteral("Looks"), {}, {VXNDService::kVXRUXPluginIDTamberly});
    std::vector<std::string> presets;
    for (int preset = 0; preset < kPresetsPerCategory; ++preset)
        presets.push_back(store.addPreset(QStringLiteral("Preset %1").arg(preset), category));

    Bench::Window window;
    VXNDModelAdapter adapter(nullptr);
    VeskGraphicsView view;
    StoreFollower controller(Bench::kColumns, &view, &adapter, false);
    window.present(view);
    controller.activate();
    controller.makeViewCurrent();
    controller.openCategory(VXNDModelAdapter::uuidToKey(category));
    QCoreApplication::processEvents();

    std::vector<VXNDServiceMsg> batch;
    constexpr std::array kCodes{VXNDServiceMsg::kPresetChanged, VXNDServiceMsg::kPresetRemoved,
                                VXNDServiceMsg::kCategoryMembersChanged};
    for (int index = 0; index < count; ++index) {
        const VXNDServiceMsg::Code code = count == 1 ? VXNDServiceMsg::kPresetRemoved : kCodes[index % kCodes.size()];
        batch.push_back({code, code == VXNDServiceMsg::kCategoryMembersChanged ? category : presets[index]});
    }
    for (auto _ : ioState) {
        controller.message(batch);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(followStoreMessages)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

const Bench::Target kFollowing{"A burst of 100 store messages reaching the shown grid, against one",
                               "followStoreMessages/100", "followStoreMessages/1", 3};

} // namespace
