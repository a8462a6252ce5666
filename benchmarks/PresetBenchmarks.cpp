#include "BrowserWindow.h"
#include "Targets.h"

#include <support/PresetStore.h>
#include <support/TestBrowser.h>

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QCoreApplication>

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
