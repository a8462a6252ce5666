#include "Targets.h"

#include <vxwidgets/services/selection/VXSelectionFactory.h>
#include <vxwidgets/services/selection/VxBasicSelectionIteratorForControllers.h>

#include <QEventLoop>
#include <QHash>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

VXRef<IVXSelection> newSelection()
{
    const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    return VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrivate, 0}));
}

VXSelectionChanges selectingAll(qint64 inCount)
{
    VXSelectionChanges changes;
    for (qint64 index = 0; index < inCount; ++index) {
        changes.emplaceBack(VXExploreKey("/photos/IMG_" + std::to_string(index) + ".jpg"),
                            index == 0 ? kVXMostSelected : kVXSelected);
    }
    return changes;
}

/// A key of the batch that a change after a Select All deselects, and another whose state is then asked.
constexpr qint64 kChangedKey = 7;
constexpr qint64 kAskedKey = 3;

/// Fills a selection with a batch, takes one key out again and asks for another's state, as Select All followed by a
/// click with the modifier does; then empties it, as a click elsewhere does. The change is timed with the batch: a
/// batch that the selection took in cheaply may still cost its keys at the first change. One round before the
/// measurement lets memory kept across a clear count as it does in use.
void selectKeys(benchmark::State& ioState)
{
    const VXSelectionChanges changes = selectingAll(ioState.range(0));
    const VXExploreKey changed = changes.at(kChangedKey).key;
    const VXExploreKey asked = changes.at(kAskedKey).key;
    const auto selection = newSelection();
    selection->select(changes, 0, true);
    selection->clearAll(0);
    for (auto _ : ioState) {
        selection->select(changes, 0, true);
        selection->deselect(changed, 0);
        benchmark::DoNotOptimize(selection->selectedState(asked));

        ioState.PauseTiming();
        if (selection->countOfSelected() != changes.size() - 1)
            qFatal("The selection lost count of its keys");
        selection->clearAll(0);
        ioState.ResumeTiming();
    }
}

/// The same keys and states, filled, changed, asked and emptied in the same way, in a plain QHash. It is emptied key
/// by key, which keeps its memory as the selection keeps its own: QHash::clear() would give it back, and every round
/// would take it from the system again.
void selectKeysInQHash(benchmark::State& ioState)
{
    const VXSelectionChanges changes = selectingAll(ioState.range(0));
    const VXExploreKey changed = changes.at(kChangedKey).key;
    const VXExploreKey asked = changes.at(kAskedKey).key;
    QHash<VXExploreKey, EVXSelectionState> states;
    const auto fill = [&] {
        states.reserve(changes.size());
        for (const auto& [key, state] : changes) {
            if (state == kVXNotSelected)
                states.remove(key);
            else
                states.insert(key, state);
        }
    };
    const auto empty = [&] { states.removeIf([](const auto&) { return true; }); };
    fill();
    empty();
    for (auto _ : ioState) {
        fill();
        states.remove(changed);
        benchmark::DoNotOptimize(states.value(asked, kVXNotSelected));

        ioState.PauseTiming();
        empty();
        ioState.ResumeTiming();
    }
}
BENCHMARK(selectKeys)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(selectKeysInQHash)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

const Bench::Target kSelectingSmall{"Selecting 10,000 keys and changing one, against a QHash of the same keys",
                                    "selectKeys/10000", "selectKeysInQHash/10000", 0.5};
const Bench::Target kSelectingLarge{"Selecting 100,000 keys and changing one, against a QHash of the same keys",
                                    "selectKeys/100000", "selectKeysInQHash/100000", 0.5};
const Bench::Target kSelectingHuge{"Selecting 1,000,000 keys and changing one, against a QHash of the same keys",
                                   "selectKeys/1000000", "selectKeysInQHash/1000000", 0.5};

/// An arrow key while everything is selected.
void stepInSelection(benchmark::State& ioState)
{
    const VXSelectionChanges all = selectingAll(ioState.range(0));
    const auto selection = newSelection();
    selection->select(all, 0, false);

    VxBasicSelectionIteratorForControllers iterator;
    qsizetype position = 0;
    iterator.mAdjacentKeyFunction = [&](IVXSelection*, const VXExploreKey&, int) {
        return all[++position % all.size()].key;
    };
    for (auto _ : ioState)
        selection->select(iterator.findNextFromSelection(selection.get()), 0, true);
}
BENCHMARK(stepInSelection)->Arg(1'000)->Arg(100'000);

#ifdef Q_OS_UNIX
/// How often the threads of the process have gone to sleep, which they do once after every wake-up.
long sleepCount()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

void idleWithSelection(benchmark::State& ioState)
{
    const auto selection = newSelection();
    selection->select(selectingAll(100), 0, true);
    const auto idleFor = [](std::chrono::milliseconds inTime) {
        QEventLoop loop;
        QTimer::singleShot(inTime, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idleFor(std::chrono::milliseconds(200));

    const long before = sleepCount();
    for (auto _ : ioState)
        idleFor(std::chrono::seconds(2));
    ioState.counters["wakeUps"] = double(sleepCount() - before);
}
BENCHMARK(idleWithSelection)->Iterations(1)->Unit(benchmark::kSecond);

// The timer that ends the measurement accounts for one.
const Bench::Target kIdling{"Wake-ups in two idle seconds with a shared selection", "idleWithSelection:wakeUps", "", 3};
#endif

} // namespace
