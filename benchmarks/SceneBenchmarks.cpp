/*
 * Times a synthetic model building a browser scene and finding one photo's index in it, for 10,000
 * and 100,000 photos.
 */
#include "Targets.h"

#include <support/SyntheticBrowserModel.h>

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>

namespace {

/// From a catalogue result to the first look-up by key.
void buildScene(benchmark::State& ioState)
{
    Test::SyntheticBrowserModel model(int(ioState.range(0)));
    VXRef<VeskBrowserControllerScene> scene;
    for (auto _ : ioState) {
        ioState.PauseTiming();
        // Dropped while the clock is stopped, so that releasing the previous round's scene doesn't
        // count as building the next.
        scene.reset();
        ioState.ResumeTiming();

        QString message;
        model.createScene(nullptr, model.rootKey(), *scene.out(), message, true);
        benchmark::DoNotOptimize(scene->flatModel()->indexOf(model.photoKey(0)));
    }
}
BENCHMARK(buildScene)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
