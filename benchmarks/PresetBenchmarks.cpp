#include "BrowserWindow.h"
#include "Targets.h"

#include <support/PhotoFolder.h>
#include <support/PresetStore.h>
#include <support/TestBrowser.h>

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QCoreApplication>
#include <QSet>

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

/// Renders every preset of a category on a photo, then scales each render for its cell, as a grid that shows them all
/// would ask for them.
void renderPresetThumbnails(benchmark::State& ioState)
{
    const int count = int(ioState.range(0));
    const Test::PhotoServices services;
    Test::PresetStore store(Test::PresetStore::Storage::Memory);
    const std::string category = store.addCategory(QStringLiteral("Looks"));
    std::vector<VXExploreKey> keys;
    for (int preset = 0; preset < count; ++preset)
        keys.push_back(VXNDModelAdapter::uuidToKey(store.addPreset(QStringLiteral("Preset %1").arg(preset), category)));

    VXNDModelAdapter adapter(nullptr);
    QSet<VXExploreKey> ready;
    QObject::connect(
        &adapter, &VXNDModelAdapter::itemImageReadySignal, &adapter,
        [&](const VXExploreKey& inKey) { ready.insert(inKey); }, Qt::QueuedConnection);
    VXRef<VeskBrowserControllerScene> scene;
    QString message;
    adapter.createScene(nullptr, VXNDModelAdapter::uuidToKey(category), *scene.out(), message, false);
    auto photo = makeRef<VeskBrowserPreviewParams>();
    QImage pixels(Bench::kThumbnailBounds * 2, QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    photo->setBaseImage(makeRef<__VXImage>(pixels).get());
    adapter.setPhotoThumbnail(photo.get(), {}, false);

    const auto askAllAndWait = [&] {
        ready.clear();
        for (const VXExploreKey& key : keys)
            adapter.imageForItem(key, nullptr, Bench::kThumbnailBounds, false);
        while (ready.size() < count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    for (auto _ : ioState) {
        askAllAndWait(); // the renders
        askAllAndWait(); // their scaled copies
        ioState.PauseTiming();
        adapter.clearCache();
        adapter.clearLocalResizedImageCache();
        ioState.ResumeTiming();
    }
}
BENCHMARK(renderPresetThumbnails)->Arg(100)->Arg(1'000)->UseRealTime()->Unit(benchmark::kMillisecond);

const Bench::Target kRendering{"Rendering and scaling thumbnails for 1,000 presets, against 100",
                               "renderPresetThumbnails/1000", "renderPresetThumbnails/100", 12};

} // namespace
