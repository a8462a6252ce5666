#include <support/PhotoFolder.h>
#include <support/PresetStore.h>
#include <support/Suite.h>
#include <support/ThreadJam.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/imaging/VXDocument.h>
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>

#include <atomic>
#include <functional>
#include <string_view>
#include <thread>

namespace {

class Adapter : public VXNDModelAdapter
{
public:
    Adapter()
        : VXNDModelAdapter(nullptr)
    {
        // The adapter emits from the service's threads: count on the test's thread, as a controller would.
        connect(
            this, &VXNDModelAdapter::itemImageReadySignal, this,
            [this](const VXExploreKey& inKey) { ready.insert(inKey); }, Qt::QueuedConnection);
        connect(
            this, &VXNDModelAdapter::photoThumbnailLoaded, this, [this] { ++photosLoaded; }, Qt::QueuedConnection);
    }

    using VXNDModelAdapter::loadOriginalImageForPresetBrowser;
    using VXNDModelAdapter::onPreviewResult;

    void open(const std::string& inCategory)
    {
        VXRef<VeskBrowserControllerScene> scene;
        QString message;
        createScene(nullptr, uuidToKey(inCategory), *scene.out(), message, false);
    }

    /// Names a photo of the catalogue as the host may: by its file or by its identifier.
    void setPhoto(const VXQtPath& inPath, const VXExploreKey& inKey, bool inByIdentifier)
    {
        if (inByIdentifier)
            setPhotoThumbnail(QString::fromStdString(inKey.value()), nullptr, {}, false);
        else
            setPhotoThumbnail(inPath, nullptr, {}, false);
    }

    /// Asks as a cell does, until the picture comes or stays away.
    QImage imageWhenReady(const VXExploreKey& inKey, const QSize& inSize = {60, 60})
    {
        QImage image;
        const bool shown = QTest::qWaitFor([&] {
            ready.remove(inKey);
            image = imageForItem(inKey, nullptr, inSize, false);
            return !image.isNull() || (!QTest::qWaitFor([&] { return ready.contains(inKey); }, 5000));
        });
        return shown ? image : QImage();
    }

    QImage checkCache(const VXExploreKey& inKey) override
    {
        QImage image = VXNDModelAdapter::checkCache(inKey);
        if (const std::function<void()> landing = std::exchange(afterNextLookUp, nullptr))
            landing();
        return image;
    }

    QSet<VXExploreKey> ready;
    int photosLoaded = 0;
    /// Runs once, just after the next look-up of a render has read it.
    std::function<void()> afterNextLookUp;
};

VXRef<VeskBrowserPreviewParams> photoParams(const QColor& inColor, VXMetaDataOrientation inOrientation = {})
{
    auto params = makeRef<VeskBrowserPreviewParams>();
    QImage pixels(96, 64, QImage::Format_RGB32);
    pixels.fill(inColor);
    params->setBaseImage(makeRef<__VXImage>(pixels).get());
    params->setDocumentBounds(_VXRect(0, 0, 96, 64));
    if (inOrientation)
        params->setOrientation(inOrientation);
    return params;
}

QColor centreOf(const QImage& inImage)
{
    return inImage.pixelColor(inImage.width() / 2, inImage.height() / 2);
}

/// A finished render of the preset, as the service would hand it over.
VXPreviewResult renderOf(const VXExploreKey& inKey, std::int32_t inGeneration, const QColor& inColor,
                         VXMetaDataOrientation inOrientation = kVXOrientationUpright,
                         const QStringList& inAttached = {"preview", "preset"})
{
    VXPreviewResult result;
    result.request.key = inKey;
    result.request.userRequestID = "PresetBrowser";
    result.request.settingsGeneration = inGeneration;
    result.request.orientation = inOrientation;
    result.request.jobID = 77;
    QImage pixels(40, 30, QImage::Format_RGB32);
    pixels.fill(inColor);
    result.image = pixels;
    result.doc = makeRef<__VXDoc>();
    result.outputs.push_back({makeRef<__VXImage>(pixels), inAttached});
    return result;
}

/// Occupies every thread on which an adapter scales its renders, so that the scalings it queues next wait until this
/// goes out of scope.
class ScalingJam : public Test::ThreadJam
{
public:
    ScalingJam(Adapter& ioAdapter, std::int32_t inGeneration)
    {
        mHolding =
            QObject::connect(&ioAdapter, &VXNDModelAdapter::resizeDone, &ioAdapter, hold(), Qt::DirectConnection);
        for (int thread = 0; thread < threads(); ++thread) {
            ioAdapter.onPreviewResult(renderOf(key(thread), inGeneration, Qt::gray));
            ioAdapter.imageForItem(key(thread), nullptr, {60, 60}, false);
        }
        mHolds = holdsAll();
    }
    ~ScalingJam() { QObject::disconnect(mHolding); }

    bool holds() const { return mHolds; }

private:
    QMetaObject::Connection mHolding;
    bool mHolds = false;
};

/// The category "Looks" of the store, with the presets "Film" and "Grain", open in an adapter.
struct Looks
{
    Test::PresetStore store;
    const std::string uuid = store.addCategory("Looks");
    const std::string filmUuid = store.addPreset("Film", uuid);
    const VXExploreKey film = VXNDModelAdapter::uuidToKey(filmUuid);
    const VXExploreKey grain = VXNDModelAdapter::uuidToKey(store.addPreset("Grain", uuid));
    Adapter adapter;

    Looks() { adapter.open(uuid); }

    /// Gives "Film" other settings in the store, as an edit elsewhere would; the adapter hears of it by reloadPreset().
    void changeFilm()
    {
        VXRef<VXNDPresetWrapper> changed;
        store.service().getPresetCopy(filmUuid, *changed.out());
        changed->setData(
            VXSharedPtrC<CFDataRef>::adopt(CFDataCreate(kChangedSettings.data(), kChangedSettings.size())).get());
        QCOMPARE(store.service().savePreset(changed.get(), true, QString()), kVXSuccess);
    }

    static constexpr std::string_view kChangedSettings = "other settings";
};

class PresetThumbnailTest : public Test::Suite
{
    Q_OBJECT

private:
    std::unique_ptr<Test::PhotoServices> mServices;

    void setUp() override { mServices = std::make_unique<Test::PhotoServices>(); }
    void tearDown() override { mServices.reset(); }

private Q_SLOTS:
    void presetsAreRenderedOnThePhotoAndScaledForTheirCells()
    {
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        const VXExploreKey& grain = looks.grain;
        QVERIFY(adapter.imageForItem(film, nullptr, {60, 60}, false).isNull());
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);

        const QImage filmImage = adapter.imageWhenReady(film);
        const QImage grainImage = adapter.imageWhenReady(grain);
        QCOMPARE(filmImage.size(), QSize(60, 40));
        // Each preset tints the photo in its own way.
        QVERIFY(centreOf(filmImage) != QColor(Qt::gray));
        QVERIFY(centreOf(grainImage) != QColor(Qt::gray));
        QVERIFY(centreOf(filmImage) != centreOf(grainImage));
        QCOMPARE(centreOf(adapter.checkCache(film)), centreOf(filmImage));
        // Another size of the same render needs no new render.
        QCOMPARE(adapter.imageWhenReady(film, {30, 30}).size(), QSize(30, 20));

        // A new render of the preset: the cell keeps its old copy, not an empty picture, until the new one is scaled.
        adapter.onPreviewResult(renderOf(film, 1, Qt::blue));
        QCOMPARE(centreOf(adapter.imageForItem(film, nullptr, {30, 30}, false)), centreOf(filmImage));
        QTRY_COMPARE(centreOf(adapter.imageForItem(film, nullptr, {30, 30}, false)), QColor(Qt::blue));
    }

    void aNewerRenderIsScaledWhileTheOlderOneStillIs_data()
    {
        QTest::addColumn<bool>("askedMeanwhile");
        QTest::newRow("asked while the older copy is made") << true;
        QTest::newRow("asked once the older copy is stored") << false;
    }

    void aNewerRenderIsScaledWhileTheOlderOneStillIs()
    {
        QFETCH(bool, askedMeanwhile);
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        adapter.onPreviewResult(renderOf(film, 1, Qt::red));
        QTRY_VERIFY(adapter.ready.contains(film));
        adapter.ready.remove(film);
        const auto shown = [&] {
            const QImage image = adapter.imageForItem(film, nullptr, {60, 60}, false);
            return image.isNull() ? QColor() : centreOf(image);
        };

        // The next render of the preset arrives while the scaling of the one before waits for a thread.
        {
            const ScalingJam jam(adapter, 1);
            QVERIFY(jam.holds());
            QCOMPARE(shown(), QColor());
            adapter.onPreviewResult(renderOf(film, 1, Qt::blue));
            QTRY_VERIFY(adapter.ready.contains(film));
            adapter.ready.remove(film);
            if (askedMeanwhile)
                QCOMPARE(shown(), QColor());
        }
        // The copy of the older render, landing after the newer one came, must not pass for the newer one's.
        if (!askedMeanwhile)
            QTRY_VERIFY(adapter.ready.contains(film));
        QTRY_COMPARE(shown(), QColor(Qt::blue));
    }

    void aRenderLandingJustAfterTheOlderOneWasReadIsScaledToo()
    {
        // Counted from the scaling threads, which the adapter outlasts.
        std::atomic<int> scaled = 0;
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        adapter.onPreviewResult(renderOf(film, 1, Qt::red));
        connect(
            &adapter, &VXNDModelAdapter::resizeDone, &adapter, [&] { ++scaled; }, Qt::DirectConnection);
        const auto shown = [&] {
            const QImage image = adapter.imageForItem(film, nullptr, {60, 60}, false);
            return image.isNull() ? QColor() : centreOf(image);
        };

        // The cell has read the red render and is about to queue its scaling when the service stores a blue one.
        adapter.afterNextLookUp = [&] {
            std::thread([&] { adapter.onPreviewResult(renderOf(film, 1, Qt::blue)); }).join();
        };
        QCOMPARE(shown(), QColor());
        QTRY_COMPARE(scaled.load(), 1);
        // The copy of the red render, stored only after the blue one came, must not pass for the blue one's.
        QTRY_COMPARE(shown(), QColor(Qt::blue));
    }

    void aChangedPresetIsRenderedAnewEvenWhileItsOldRenderWaits()
    {
        Looks looks;
        Adapter& adapter = looks.adapter;
        const std::string& uuid = looks.filmUuid;
        const VXExploreKey& film = looks.film;
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        const QColor before = centreOf(adapter.imageWhenReady(film));

        // A render of the old settings is still queued when the store changes the preset.
        const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
        previews->pause();
        QCOMPARE(adapter.queueJob(film, {}, QString(), false), kVXSuccess);
        looks.changeFilm();
        adapter.reloadPreset(uuid, QString());
        const auto cached = VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(uuid));
        QVERIFY(cached && CFDataGetLength(cached->data()) == qsizetype(Looks::kChangedSettings.size()));
        previews->resume();

        QTRY_VERIFY(centreOf(adapter.imageWhenReady(film)) != before);
        // Another preset's uuid is not the adapter's to reload.
        adapter.reloadPreset("not shown", QString());
        QVERIFY(!VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy("not shown")));
    }

    void aRenderOfAReplacedRequestIsDropped()
    {
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        // The newer request waits, while the render of an older one, delivered before it could be cancelled, arrives.
        {
            const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
            previews->pause();
            const auto resume = qScopeGuard([&] { previews->resume(); });
            QCOMPARE(adapter.queueJob(film, {}, QString(), true), kVXSuccess);
            adapter.onPreviewResult(renderOf(film, 1, Qt::red));
            QVERIFY(adapter.checkCache(film).isNull());
        }

        const QImage image = adapter.imageWhenReady(film);
        QVERIFY(!image.isNull());
        QVERIFY(centreOf(image) != QColor(Qt::red));
    }

    void aChangeThatFindsTheOldRenderDeliveredIsRenderedToo()
    {
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        const QColor before = centreOf(adapter.imageWhenReady(film));

        // The service hands over a render of the old settings, and the test holds the worker in the middle of storing
        // it: the job is no longer the service's to cancel, and the adapter has not yet let go of its record.
        std::atomic<bool> held = false;
        QSemaphore storing, goOn;
        const auto hold = [&] {
            if (!held.exchange(true)) {
                storing.release();
                goOn.tryAcquire(1, 30000);
            }
        };
        const QMetaObject::Connection holding =
            connect(&adapter, &VXNDModelAdapter::needsRefresh, &adapter, hold, Qt::DirectConnection);
        const auto release = qScopeGuard([&] {
            goOn.release();
            disconnect(holding);
        });
        QCOMPARE(adapter.queueJob(film, {}, QString(), false), kVXSuccess);
        QVERIFY(storing.tryAcquire(1, 10000));
        looks.changeFilm();
        adapter.reloadPreset(looks.filmUuid, QString());
        goOn.release();

        QTRY_VERIFY(centreOf(adapter.imageWhenReady(film)) != before);
    }

    void photoGivenByFileIsLoadedFirst_data()
    {
        QTest::addColumn<bool>("byIdentifier");
        QTest::newRow("path") << false;
        QTest::newRow("catalogue identifier") << true;
    }

    void photoGivenByFileIsLoadedFirst()
    {
        QFETCH(bool, byIdentifier);
        Test::PhotoFolder folder;
        const VXQtPath path = folder.addPhoto("photo.png", Qt::darkCyan, {120, 80});
        const VXExploreKey key = mServices->scan(path);
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        adapter.setPhoto(path, key, byIdentifier);
        QVERIFY(adapter.locationValid());
        QVERIFY(!adapter.photoPreviewParams());
        QCOMPARE(adapter.requiresOriginalImage(), kVXSuccess);
        QTRY_COMPARE(adapter.photosLoaded, 1);

        const auto params = adapter.photoPreviewParams();
        QVERIFY(params);
        QCOMPARE(params->documentBounds(), _VXRect(0, 0, 120, 80));
        QCOMPARE(centreOf(VXQtImageUtils::createQImageFromVXImage(params->baseImage())), QColor(Qt::darkCyan));
        QVERIFY(!adapter.isRawPhoto());
        // Now that the parameters are there, nothing more needs loading, and the presets render.
        QCOMPARE(adapter.requiresOriginalImage(), kVXSuccess);
        QVERIFY(!adapter.imageWhenReady(film).isNull());
    }

    void resultsOfAnotherPhotoOrOrientationAreDropped_data()
    {
        QTest::addColumn<int>("generationStep");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("attached");
        QTest::addColumn<bool>("stored");
        const QStringList attached{"preview"};
        QTest::newRow("current") << 0 << int(kVXOrientationUpright) << attached << true;
        QTest::newRow("older photo") << -1 << int(kVXOrientationUpright) << attached << false;
        QTest::newRow("other orientation") << 0 << int(kVXOrientationRotate90) << attached << false;
        QTest::newRow("nothing attached") << 0 << int(kVXOrientationUpright) << QStringList() << false;
    }

    void resultsOfAnotherPhotoOrOrientationAreDropped()
    {
        QFETCH(int, generationStep);
        QFETCH(int, orientation);
        QFETCH(QStringList, attached);
        QFETCH(bool, stored);
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        // Three photos in turn: the generation is now 3.
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        adapter.onPreviewResult(
            renderOf(film, 3 + generationStep, Qt::red, VXMetaDataOrientation(orientation), attached));
        QCOMPARE(!adapter.checkCache(film).isNull(), stored);
        QTRY_COMPARE(adapter.ready.contains(film), stored);
    }

    void photoChangeKeepsOnlyTheRendersInView()
    {
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        const VXExploreKey& grain = looks.grain;
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        adapter.onPreviewResult(renderOf(film, 1, Qt::red));
        adapter.onPreviewResult(renderOf(grain, 1, Qt::blue));
        adapter.setPhotoThumbnail(photoParams(Qt::white).get(), {grain}, false);
        QVERIFY(adapter.checkCache(film).isNull());
        QCOMPARE(centreOf(adapter.checkCache(grain)), QColor(Qt::blue));

        // Out of date is every render whose preset the test names, and the kept ones come back to be redrawn.
        adapter.onPreviewResult(renderOf(film, 2, Qt::red));
        const auto staleFilm = [&](VXNDPresetWrapper*, VXNDPresetWrapper* inPreset) {
            return inPreset && inPreset->name() == "Film";
        };
        QCOMPARE(adapter.resetCache(nullptr, staleFilm, {grain}), std::vector<VXExploreKey>());
        QVERIFY(adapter.checkCache(film).isNull());
        QCOMPARE(adapter.resetCache(nullptr, {}, {film, grain}), std::vector<VXExploreKey>{grain});
        QVERIFY(!adapter.checkCache(grain).isNull());

        adapter.clearLocalResizedImageCache({});
        QVERIFY(adapter.checkCache(grain).isNull());
    }

    void settingsAreComparedAgainstThoseInForce()
    {
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        const auto photoSettings = makeRef<VXNDPresetWrapper>();
        const auto newSettings = makeRef<VXNDPresetWrapper>();
        const VXRef<VeskBrowserPreviewParams> params = photoParams(Qt::gray);
        params->setPhotoSettings(photoSettings.get());
        adapter.setPhotoThumbnail(params.get(), {}, false);
        adapter.onPreviewResult(renderOf(film, 1, Qt::red));

        std::vector<std::pair<VXNDPresetWrapper*, QString>> asked;
        const auto record = [&](VXNDPresetWrapper* inSettings, VXNDPresetWrapper* inPreset) {
            asked.emplace_back(inSettings, inPreset ? inPreset->name() : QString());
            return false;
        };
        QCOMPARE(adapter.resetCache(newSettings.get(), record, {}), std::vector<VXExploreKey>());
        QCOMPARE(asked, (std::vector<std::pair<VXNDPresetWrapper*, QString>>{{newSettings.get(), "Film"}}));
        QCOMPARE(adapter.photoPreviewParams()->photoSettings(), newSettings.get());
        QVERIFY(!adapter.checkCache(film).isNull());

        // Without parameters the photo's own settings are in force, and new ones are kept nowhere.
        adapter.setPhotoData(nullptr);
        asked.clear();
        adapter.resetCache(makeRef<VXNDPresetWrapper>().get(), record, {});
        QCOMPARE(asked, (std::vector<std::pair<VXNDPresetWrapper*, QString>>{{photoSettings.get(), "Film"}}));
        QCOMPARE(photoSettings->RefCount(), 2);
    }

    void scaledCopiesAreMadeAgainFromTheRendersWithoutRendering()
    {
        Looks looks;
        Adapter& adapter = looks.adapter;
        const VXExploreKey& film = looks.film;
        adapter.setPhotoThumbnail(photoParams(Qt::gray).get(), {}, false);
        const QImage rendered = adapter.imageWhenReady(film);
        QVERIFY(!rendered.isNull());

        const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
        previews->pause();
        adapter.clearLocalResizedImageCache();
        QVERIFY(!adapter.checkCache(film).isNull());
        QCOMPARE(adapter.imageWhenReady(film), rendered);
        previews->resume();
    }

    void photoWhoseFileIsGoneIsNotOrdered_data() { photoGivenByFileIsLoadedFirst_data(); }

    void photoWhoseFileIsGoneIsNotOrdered()
    {
        QFETCH(bool, byIdentifier);
        Test::PhotoFolder folder;
        const VXQtPath path = folder.addPhoto("photo.png", Qt::darkCyan, {120, 80});
        const VXExploreKey key = mServices->scan(path);
        QVERIFY(QFile::remove(path.text()));

        Adapter adapter;
        adapter.setPhoto(path, key, byIdentifier);
        QCOMPARE(adapter.requiresOriginalImage(), kVXSuccess);
        VXPreviewJobID job = 0;
        QString guid;
        QCOMPARE(adapter.loadOriginalImageForPresetBrowser(job, guid), kVXSuccess);
        QCOMPARE(job, VXPreviewJobID(0));
        QVERIFY(guid.isEmpty());
        QVERIFY(!adapter.photoPreviewParams());
    }

    void withoutCatalogueThePhotoCannotLoad()
    {
        VXExploreService::shutdown();
        Adapter adapter;
        adapter.setPhotoThumbnail(VXQtPath("/nowhere/photo.jpg", false), nullptr, {}, false);
        QCOMPARE(adapter.requiresOriginalImage(), kVXErrorServiceUnavailable);
        QVERIFY(!adapter.isRawPhoto());
    }
};

} // namespace

VX_TEST_SUITE(PresetThumbnailTest)
#include "PresetThumbnailTest.moc"
