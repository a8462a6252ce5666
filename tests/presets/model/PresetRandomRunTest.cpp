/*
 * Plays random but repeatable sequences of browser actions against the preset model adapter and
 * checks that the cells end up with the right pictures. Monkey performs the actions and remembers
 * which presets are shown; its verify() compares the centre of each cell with a colour from
 * Oracle. Oracle renders the same preset on the same photo colour through the shared preview
 * service, but with its own subscription and without the adapter, so faults in the adapter's
 * caching cannot reach the expected value. Settings for the comparison come straight from the
 * store.
 */
#include <support/PhotoFolder.h>
#include <support/PresetStore.h>
#include <support/RandomRun.h>
#include <support/Suite.h>

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QRandomGenerator>
#include <QSet>

#include <memory>
#include <thread>

namespace {

constexpr int kSteps = 40;
constexpr int kCategories = 3;
constexpr int kPresetsPerCategory = 4;
constexpr QSize kCellSize(48, 48);

// One pixel is enough because the photos are filled with a single colour.
QColor centreOf(const QImage& inImage)
{
    return inImage.pixelColor(inImage.width() / 2, inImage.height() / 2);
}

// Allows for rounding in rendering and scaling: a channel of 100 matches 102, but not 103.
bool sameColor(const QColor& inA, const QColor& inB)
{
    return qAbs(inA.red() - inB.red()) <= 2 && qAbs(inA.green() - inB.green()) <= 2
           && qAbs(inA.blue() - inB.blue()) <= 2;
}

/// Renders a preset on a photo directly, with a subscription of its own, to tell what a thumbnail must look like.
class Oracle
{
public:
    Oracle()
        : mService(VXPreviewSvc::instance())
        , mSubscription(mService->subscribeInline([this](const VXPreviewResult& inResult) {
            // Results may arrive on a thread of the service while expected() polls the image, so
            // both sides take the lock.
            const std::lock_guard lock(mLock);
            mImage = inResult.image;
        }))
    {
    }

    QColor expected(const QColor& inPhoto, VXNDPresetWrapper* inPreset)
    {
        // The key holds the settings themselves, not the uuid: a preset whose settings change gets
        // a new render, and unchanged ones are answered from the map. QByteArray copies the bytes,
        // so the key does not depend on the wrapper's lifetime.
        const auto key = std::make_pair(
            inPhoto.rgb(), QByteArray(CFDataGetBytePtr(inPreset->data()), CFDataGetLength(inPreset->data())));
        if (const auto known = mColors.find(key); known != mColors.end())
            return known->second;
        QImage pixels(96, 64, QImage::Format_RGB32);
        pixels.fill(inPhoto);
        VXPreviewSvcParams params{mSubscription.clientID(), VXNDModelAdapter::uuidToKey(inPreset->uuid())};
        params.setBaseImage(makeRef<__VXImage>(pixels).get());
        params.setPhotoSettings(inPreset);
        {
            const std::lock_guard lock(mLock);
            // Must happen before the job is queued. Otherwise the wait below would accept the
            // image of the previous render.
            mImage = QImage();
        }
        // The test macros return without a value when they fail, which a method returning QColor
        // does not allow, hence the lambdas around them.
        [&] { QCOMPARE(mService->queueJob(&params), kVXSuccess); }();
        QImage image;
        [&] {
            QTRY_VERIFY([&] {
                const std::lock_guard lock(mLock);
                image = mImage;
                return !image.isNull();
            }());
        }();
        return mColors[key] = centreOf(image);
    }

private:
    std::shared_ptr<VXPreviewSvc> mService;
    VXPreviewSubscription mSubscription;
    std::mutex mLock;
    QImage mImage;
    std::map<std::pair<QRgb, QByteArray>, QColor> mColors;
};

/// Plays the preset browser against the adapter: opens categories, paints cells, flips favourites, changes the photo
/// and the store, and sometimes throws the adapter away in the middle of its renders.
class Monkey : public QObject
{
public:
    explicit Monkey(quint32 inSeed)
        : mRandom(inSeed)
    {
        for (int category = 0; category < kCategories; ++category) {
            const std::string uuid = mStore.addCategory(QStringLiteral("Category %1").arg(category));
            mCategories.push_back(uuid);
            for (int preset = 0; preset < kPresetsPerCategory; ++preset)
                mStore.addPreset(QStringLiteral("Preset %1 %2").arg(category).arg(preset), uuid);
        }
        // Comes last because it opens a random category at once, which needs the list of
        // categories to be filled.
        makeAdapter();
    }

    // Members are destroyed in reverse order, so mOracle and mReady would go before the adapter.
    // Resetting it here ends it while they still exist.
    ~Monkey() override { mAdapter.reset(); }

    void act()
    {
        switch (mRandom.bounded(7)) {
        case 0:
            openCategory();
            break;
        case 1:
            // The check keeps bounded() from being called with 0 when nothing is shown.
            if (!mShown.empty())
                mAdapter->toggleFavorite(mShown[mRandom.bounded(int(mShown.size()))]);
            break;
        case 2:
            switchPhoto();
            break;
        case 3:
            changeStoreFromAnotherThread();
            break;
        case 4:
            // Painting first puts requests under way, so that the adapter is destroyed in the
            // middle of them.
            paintAll();
            mAdapter.reset();
            makeAdapter();
            break;
        // Values 5 and 6 both land here, so plain painting is drawn twice as often as each other
        // action.
        default:
            paintAll();
            break;
        }
    }

    /// Once everything has settled, each cell shows its own preset on the current photo.
    void verify()
    {
        for (const VXExploreKey& key : mShown) {
            QImage image;
            QVERIFY(QTest::qWaitFor([&] {
                // Forgets earlier signals before asking, so that one arriving during the request
                // counts.
                mReady.remove(key);
                image = mAdapter->imageForItem(key, nullptr, kCellSize, false);
                if (!image.isNull())
                    return true;
                // Waits up to 200 ms for the signal, then yields false in either case: a signal
                // alone proves nothing, so the outer wait asks for the image again.
                return QTest::qWaitFor([&] { return mReady.contains(key); }, 200) && false;
            }));
            // A scaled copy that was stale may still be on screen until its new one comes.
            const QColor expected = expectedFor(key);
            // The outcome is ignored on purpose; the check at the end of the loop repeats the
            // comparison and names the preset if it fails.
            [[maybe_unused]] const bool fresh = QTest::qWaitFor([&] {
                image = mAdapter->imageForItem(key, nullptr, kCellSize, false);
                return sameColor(centreOf(image), expected);
            });
            auto preset = VXRef<VXNDPresetWrapper>::adopt(mAdapter->getPresetCopy(key.value()));
            QVERIFY(preset);
            QVERIFY2(sameColor(centreOf(image), expected), qPrintable(QString::fromStdString(key.value())));
        }
    }

    void settle() { QCoreApplication::processEvents(); }

private:
    void makeAdapter()
    {
        mAdapter = std::make_unique<VXNDModelAdapter>(nullptr);
        // The adapter may emit from other threads. The queued connection moves the insertion to
        // this object's thread, so mReady needs no lock.
        connect(
            mAdapter.get(), &VXNDModelAdapter::itemImageReadySignal, this,
            [this](const VXExploreKey& inKey) { mReady.insert(inKey); }, Qt::QueuedConnection);
        // The photo is set before the category opens, because opening it paints the cells straight
        // away.
        mAdapter->setPhotoThumbnail(photo().get(), {}, false);
        openCategory();
    }

    VXRef<VeskBrowserPreviewParams> photo() const
    {
        auto params = makeRef<VeskBrowserPreviewParams>();
        QImage pixels(96, 64, QImage::Format_RGB32);
        pixels.fill(mPhotoColor);
        params->setBaseImage(makeRef<__VXImage>(pixels).get());
        return params;
    }

    void openCategory()
    {
        const std::string uuid = mCategories[mRandom.bounded(kCategories)];
        VXRef<VeskBrowserControllerScene> scene;
        QString message;
        mAdapter->createScene(nullptr, VXNDModelAdapter::uuidToKey(uuid), *scene.out(), message, false);
        mShown.clear();
        for (int index = 0; index < scene->itemCount(); ++index)
            mShown.push_back(scene->flatModel()->keyAt(index));
        paintAll();
    }

    void paintAll()
    {
        for (const VXExploreKey& key : mShown)
            mAdapter->imageForItem(key, nullptr, kCellSize, false);
    }

    void switchPhoto()
    {
        // Hue runs from 0 to 359 and value from 90 to 209, with a low fixed saturation, which
        // avoids very dark and very bright photos.
        mPhotoColor = QColor::fromHsv(mRandom.bounded(360), 60, 90 + mRandom.bounded(120));
        mAdapter->setPhotoThumbnail(photo().get(), mShown, false);
        // The cells in view keep their old renders until the browser orders new ones, as it does at once.
        for (const VXExploreKey& key : mShown)
            mAdapter->queueJob(key, kCellSize, QString(), true);
        paintAll();
    }

    /// Gives a preset new settings while the adapter keeps painting, then tells the adapter, as the store's message
    /// would.
    void changeStoreFromAnotherThread()
    {
        if (mShown.empty())
            return;
        // All random choices are made before the thread starts, so the generator stays on one
        // thread and a seed gives the same choices again.
        const VXExploreKey key = mShown[mRandom.bounded(int(mShown.size()))];
        const QByteArray settings = QByteArray::number(mRandom.generate());
        // The lambda captures by reference, which holds because the thread is joined before this
        // function returns.
        std::thread writer([&] {
            VXRef<VXNDPresetWrapper> preset;
            mStore.service().getPresetCopy(key.value(), *preset.out());
            preset->setData(VXSharedPtrC<CFDataRef>::adopt(CFDataCreate(settings.constData(), settings.size())).get());
            mStore.service().savePreset(preset.get(), true, QString());
        });
        // Runs while the writer may still be saving, so reads through the adapter can overlap with
        // the change in the store.
        paintAll();
        // Joined before the reload, so that the adapter finds the new settings in the store and
        // not the old ones.
        writer.join();
        mAdapter->reloadPreset(key.value(), QString());
    }

    // Reads the preset from the store and not from the adapter, so an adapter that holds on to old
    // settings shows up as a wrong colour.
    QColor expectedFor(const VXExploreKey& inKey)
    {
        VXRef<VXNDPresetWrapper> preset;
        mStore.service().getPresetCopy(inKey.value(), *preset.out());
        return mOracle.expected(mPhotoColor, preset.get());
    }

    QRandomGenerator mRandom;
    Test::PresetStore mStore{Test::PresetStore::Storage::Memory};
    std::vector<std::string> mCategories;
    std::unique_ptr<VXNDModelAdapter> mAdapter;
    std::vector<VXExploreKey> mShown;
    QSet<VXExploreKey> mReady;
    QColor mPhotoColor = Qt::gray;
    Oracle mOracle;
};

class PresetRandomRunTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void randomRun_data() { Test::addSeedRows(); }

    void randomRun()
    {
        QFETCH(quint32, seed);
        // Declared before the monkey so that the services are there when its Oracle asks for the
        // preview service, and outlive its adapter.
        const Test::PhotoServices services;
        Monkey monkey(seed);
        Test::playRandomRun(monkey, kSteps, [&] { monkey.settle(); });
    }
};

} // namespace

VX_TEST_SUITE(PresetRandomRunTest)
#include "PresetRandomRunTest.moc"
