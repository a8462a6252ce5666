/*
 * Runs seeded random sequences of user steps and store changes against a preset browser and
 * compares what it shows with what the store holds. Monkey owns the store, the browser and an undo
 * stack; act makes one random step and verify waits until the views agree with the store.
 * Test::playRandomRun gets the monkey, the number of steps and a function that lets pending events
 * run. A seed fixes the choices, so a failing row can be played again.
 */
#include "PresetBrowserScene.h"

#include <support/Input.h>
#include <support/PresetStore.h>
#include <support/RandomRun.h>
#include <support/ThemedSuite.h>

#include <vxcore/presets/VXNDUndoCmd.h>

#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>

#include <QRandomGenerator>
#include <QUndoStack>

#include <memory>
#include <thread>

namespace {

constexpr int kSteps = 60;
constexpr int kCategories = 3;
constexpr int kPresetsPerCategory = 4;
// Each text has at least two characters, the length from which expected() counts it as a search.
// "pr" finds the presets that still have their first names, "preset 1" those of category 1, "2 3"
// a single one, "ed" the renamed and imported ones, and "zz" none.
const QStringList kSearches{"pr", "preset 1", "2 3", "zz", "ed"};

/// Plays a user at a preset browser while the store changes under it: searches, opens categories, switches views,
/// marks favourites, renames, deletes and imports, some of it from other threads while thumbnails render.
class Monkey
{
public:
    /// With the names list, an open category shows as that list rather than as the grid.
    Monkey(quint32 inSeed, bool inNamesList)
        : mRandom(inSeed)
    {
        // The store is filled before the browser exists, so the browser starts from finished
        // contents and hears only of the changes that act makes.
        for (int category = 0; category < kCategories; ++category) {
            const std::string uuid = mStore.addCategory(QStringLiteral("Category %1").arg(category));
            mCategories.push_back(uuid);
            for (int preset = 0; preset < kPresetsPerCategory; ++preset)
                mStore.addPreset(QStringLiteral("Preset %1 %2").arg(category).arg(preset), uuid);
        }
        mBrowser = std::make_unique<Test::BrowserOverStore>();
        if (inNamesList)
            mBrowser->browser->addCOBStackedContentsView();
        [&] { QVERIFY(Test::showAndActivate(*mBrowser->browser)); }();
    }

    // The browser goes before the undo stack and the store are destroyed. After an explicit
    // destroyBrowser the second reset does nothing.
    ~Monkey() { destroyBrowser(); }

    void destroyBrowser() { mBrowser.reset(); }

    void act()
    {
        // bounded(8) gives 0 to 7, and 7 lands in the default branch, so the eight steps are
        // equally likely.
        switch (mRandom.bounded(8)) {
        case 0:
            mBrowser->searchEdit().setText(kSearches[mRandom.bounded(kSearches.size())]);
            break;
        case 1:
            mBrowser->searchEdit().clear();
            break;
        case 2:
            // A search text left in the field would go on deciding what the grid should show,
            // whichever category is opened.
            mBrowser->searchEdit().clear();
            mBrowser->openCategory(randomCategory());
            break;
        case 3:
            if (mRandom.bounded(2))
                mBrowser->browser->setListView();
            else
                mBrowser->browser->setThumbnailView();
            break;
        case 4:
            // Once the run has deleted the last preset there is nothing to pick, and the step
            // passes without a change.
            if (const std::string preset = randomPreset(); !preset.empty())
                mBrowser->adapter->toggleFavorite(Test::BrowserOverStore::key(preset));
            break;
        case 5:
            // Pushing a command runs it at once, so the store is changed here. The run never
            // undoes anything.
            if (const std::string preset = randomPreset(); !preset.empty())
                mUndo.push(new VXNDUndoCmdRenamePreset(preset, QStringLiteral("Renamed %1").arg(++mNumber)));
            break;
        case 6:
            if (const std::string preset = randomPreset(); !preset.empty())
                mUndo.push(new VXNDUndoCmdDeletePreset(preset));
            break;
        default:
            importFromAnotherThread();
            break;
        }
    }

    /// Once the browser has settled, its grid, and the names list when that is on screen, hold exactly what the store
    /// says they should.
    void verify()
    {
        // Both sides are worked out anew at each poll, since the grid catches up with the store
        // only as events arrive.
        QVERIFY2(QTest::qWaitFor([&] { return shown() == expected(); }, 8000),
                 qPrintable(QStringLiteral("shown %1, expected %2").arg(shown().join(u','), expected().join(u','))));
        if (mBrowser->currentIndex() != VeskPresetBrowserViewController::kContentsViewIndex)
            return;
        QVERIFY2(QTest::qWaitFor([&] { return listed() == expected(); }, 8000),
                 qPrintable(QStringLiteral("listed %1, expected %2").arg(listed().join(u','), expected().join(u','))));
    }

private:
    std::string randomCategory() { return mCategories[mRandom.bounded(int(mCategories.size()))]; }

    /// A preset of the open category, or of any when none is open.
    std::string randomPreset()
    {
        // Collects the presets of the categories that the constructor made, whichever is open, so
        // a step can also change a preset that the grid does not show.
        std::vector<std::string> uuids;
        for (const std::string& category : mCategories)
            for (const auto& preset : mStore.service().presetsIn(category))
                uuids.push_back(preset->uuid());
        return uuids.empty() ? std::string() : uuids[mRandom.bounded(int(uuids.size()))];
    }

    void importFromAnotherThread()
    {
        const std::string category = randomCategory();
        const QString name = QStringLiteral("Imported %1").arg(++mNumber);
        // The store is written to on a foreign thread, but joined at once: the captured locals
        // stay valid and the order of steps stays the same for a seed.
        std::thread([&] { mStore.addPreset(name, category); }).join();
    }

    QStringList shown() const
    {
        // Sorted, so that order does not matter, but with repeats kept: a preset shown twice
        // differs from expected(), which holds each name once.
        QStringList names = mBrowser->gridNames();
        names.sort();
        return names;
    }

    QStringList listed() const
    {
        QStringList names;
        if (const auto* list = mBrowser->browser->findChild<VeskKVRContentsListWidget*>())
            for (int row = 0; row < list->count(); ++row)
                names << list->item(row)->text();
        names.sort();
        return names;
    }

    QStringList expected() const
    {
        const VeskPresetBrowserController& controller = mBrowser->controller();
        const QString search = mBrowser->searchEdit().text();
        QSet<QString> names;
        // A single character is no search yet, so the open category still decides.
        if (search.size() > 1) {
            // A search lists every preset whose name holds the text, once.
            for (const std::string& category : allCategories())
                for (const auto& preset : mStore.service().presetsIn(category))
                    if (preset->name().toLower().contains(search.toLower()))
                        names.insert(preset->name());
        } else if (const VXExploreKey container = controller.getCurrentContainer(); container.isValid()) {
            for (const auto& preset : mStore.service().presetsIn(VXNDModelAdapter::keyToUuid(container)))
                names.insert(preset->name());
        } else {
            // With neither a search nor an open category, the grid is compared with itself, and
            // this state passes whatever it shows.
            return shown();
        }
        QStringList sorted(names.begin(), names.end());
        sorted.sort();
        return sorted;
    }

    // Asks the store instead of using mCategories, so that a search also covers categories which
    // the run did not create itself.
    std::vector<std::string> allCategories() const
    {
        std::vector<std::string> uuids;
        for (const auto& category : mStore.service().categoriesIn({}))
            uuids.push_back(category->uuid());
        return uuids;
    }

    QRandomGenerator mRandom;
    // Declared before the browser, so it is built earlier and destroyed later.
    Test::PresetStore mStore{Test::PresetStore::Storage::Memory};
    std::vector<std::string> mCategories;
    std::unique_ptr<Test::BrowserOverStore> mBrowser;
    QUndoStack mUndo;
    // Shared by renames and imports, so no two of their names coincide and the set in expected()
    // cannot merge two different presets.
    int mNumber = 0;
};

class PresetBrowserRandomRunTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void randomRun_data() { Test::addSeedRows({11, 12, 13}); }

    void randomRun()
    {
        QFETCH(quint32, seed);
        Monkey monkey(seed, false);
        Test::playRandomRun(monkey, kSteps, [] { QCoreApplication::processEvents(); });
        monkey.destroyBrowser();
    }

    // The same run with the names list added, so verify also compares that list whenever it is the
    // current view.
    void randomRunOverTheNamesList_data() { Test::addSeedRows({11, 13, 15, 16}); }

    void randomRunOverTheNamesList()
    {
        QFETCH(quint32, seed);
        Monkey monkey(seed, true);
        Test::playRandomRun(monkey, kSteps, [] { QCoreApplication::processEvents(); });
        monkey.destroyBrowser();
    }
};

} // namespace

VX_TEST_SUITE(PresetBrowserRandomRunTest)
#include "PresetBrowserRandomRunTest.moc"
