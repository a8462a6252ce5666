/*
 * Tests the preset browser's model adapter against a temporary preset store, with no preview
 * service started. A typical test fills the store, opens a category through sceneOf(), which also
 * brings its presets into the adapter's cache, and then asks for labels, parents, wrappers or
 * pictures. Pictures come in two steps: imageForItem() returns a null image and starts the
 * scaling, itemImageReadySignal announces the result, and a second call with the same size gets
 * it. The photo tests instead follow how parameters are set, made on demand by a function, and
 * replaced.
 */
#include <support/PresetStore.h>
#include <support/Suite.h>

#include <vxcore/base/VXFoundation.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxcore/platform/VXPluginIDs.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

std::string pluginID(CFStringRef inID)
{
    return VXUtilsCFStringToStdString(inID);
}

/// Lets the tests reach what the adapter keeps for its subclasses.
class Adapter : public VXNDModelAdapter
{
public:
    Adapter()
        : VXNDModelAdapter(nullptr)
    {
    }

    using VXNDModelAdapter::checkCache;
    using VXNDModelAdapter::loadOriginalImageForPresetBrowser;
    using VXNDModelAdapter::onPreviewResult;

    /// The keys of a category's scene and their labels, as "name name ...", with categories in brackets.
    QString sceneOf(const VXExploreKey& inKey)
    {
        // The scene is used unchecked, so createScene() has to hand one out even for a key without
        // content. The empty key then gives an empty string.
        VXRef<VeskBrowserControllerScene> scene;
        QString message;
        createScene(nullptr, inKey, *scene.out(), message, false);
        QStringList labels;
        for (int index = 0; index < scene->itemCount(); ++index) {
            // The labels keep the order of the flat model, so a comparison with the result checks
            // the sorting as well as the selection.
            const VXExploreKey key = scene->flatModel()->keyAt(index);
            const QString label = labelForItem(key, VeskBrowserLabelType::Name);
            labels << (isContainer(key) ? '[' + label + ']' : label);
        }
        return labels.join(u' ');
    }
};

VXRef<VeskBrowserPreviewParams> photoParams(const QColor& inColor)
{
    auto params = makeRef<VeskBrowserPreviewParams>();
    QImage pixels(64, 48, QImage::Format_RGB32);
    pixels.fill(inColor);
    // adopt() takes over the reference that comes with new, and the temporary gives it up at the
    // end of the statement. From then on the image lives through the parameters.
    params->setBaseImage(VXRef<__VXImage>::adopt(new __VXImage(pixels)).get());
    return params;
}

class PresetModelAdapterTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void sceneListsSubCategoriesFirstThenPresetsThatPassTheFilter()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        // Added in the reverse of the expected order, so a scene that kept the order of insertion
        // would fail.
        store.addCategory("b Warm", looks);
        store.addCategory("A Cold", looks);
        store.addPreset("Film", looks, {pluginID(kVXRUXPluginIDTamberly)});
        store.addPreset("No plug-in", looks);
        store.addPreset("Process only", looks, {pluginID(kVXRUXPluginIDBrundle)});
        // The one preset of the four that the expected scene leaves out. A preset without any
        // plug-in passes the filter.
        store.addPreset("Elsewhere", looks, {pluginID(kVXRUXPluginIDDorrin)});

        Adapter adapter;
        const VXExploreKey key = VXNDModelAdapter::uuidToKey(looks);
        QCOMPARE(adapter.sceneOf(key), "[A Cold] [b Warm] Film No plug-in Process only");
        // The empty key does not stand for the top level here: its scene is empty although "Looks"
        // is a top-level category.
        QCOMPARE(adapter.sceneOf(VXExploreKey()), QString());
        QVERIFY(adapter.isPresetMode());
        QVERIFY(adapter.getObjectPathByID(key).isEmpty());
    }

    void aWalkUpEndsWhereTheStoreListsACategory()
    {
        // Files edited by hand that name each other as parents.
        const QTemporaryDir folder;
        // Writes one category file. For ("a", "b") that is categories/a.json with uuid and name
        // "a" and parent "b". The file closes when the lambda returns, so its content is on disk
        // before the store opens the folder. A failing QVERIFY leaves just the lambda, not the
        // test.
        const auto add = [&](const char* inUuid, const char* inParent) {
            QFile file(folder.filePath(QStringLiteral("categories/%1.json").arg(inUuid)));
            QDir().mkpath(QFileInfo(file).path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral(R"({"uuid": "%1", "name": "%1", "parent": "%2", "usage": 2})")
                           .arg(inUuid, inParent)
                           .toUtf8());
        };
        // Three cases: "a" and "b" form a loop, "c" hangs below that loop without being part of
        // it, and "d" is its own parent.
        add("a", "b");
        add("b", "a");
        add("c", "a");
        add("d", "d");
        // This is the shared instance, not a fixture's own, so the folder opened here would stay
        // open for the tests that follow.
        const VXRef<VXNDService> service = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
        // Declared after the folder and the service, the guard runs before both are destroyed: the
        // store lets go of the folder while it still exists, and also when a check ends the test
        // early.
        const auto reset = qScopeGuard([&] { service->open({}); });
        // Loops among the parents are no reason for the store to refuse the folder.
        QCOMPARE(service->open(folder.path()), kVXSuccess);

        Adapter adapter;
        // Categories on a loop count as top level, so a walk up from any of them ends at once.
        // Following the files literally would go a, b, a, b without end.
        for (const char* uuid : {"a", "b", "d"})
            QVERIFY2(!adapter.parent(VXNDModelAdapter::uuidToKey(uuid)).isValid(), uuid);
        // "c" keeps its parent, since "a" is itself listed. The walk from "c" is therefore c, a,
        // end.
        QCOMPARE(adapter.parent(VXNDModelAdapter::uuidToKey("c")).value(), "a");
    }

    void browserListsTheAdaptersTopLevelCategories()
    {
        // "Warm" lies inside "Looks" and "Film" is a preset, so neither may appear in the
        // controller's list. "Black & White" is added after "Looks" but expected before it, which
        // tells sorting by name from the order of insertion.
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        store.addCategory("Warm", looks);
        const std::string black = store.addCategory("Black & White");
        store.addPreset("Film", looks);

        Adapter adapter;
        VeskGraphicsView view;
        VeskPresetBrowserController controller(2, &view, &adapter, false);
        // The scene of the empty key holds no categories: the top level comes from the adapter's own listing.
        QCOMPARE(controller.getSortedTopLevelContainersList(),
                 (std::vector{VXNDModelAdapter::uuidToKey(black), VXNDModelAdapter::uuidToKey(looks)}));
    }

    void treeQueries()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        const std::string warm = store.addCategory("Warm", looks);
        const std::string film = store.addPreset("Film", looks);

        Adapter adapter;
        // Opening the category brings "Film" into the adapter's cache. Without that, the empty
        // label of the recommended key at the end would prove nothing.
        adapter.sceneOf(VXNDModelAdapter::uuidToKey(looks));
        const VXExploreKey presetKey = VXNDModelAdapter::uuidToKey(film);
        QCOMPARE(adapter.getTooltipByID(presetKey), "Film");
        // Presets have a tooltip, categories have none.
        QCOMPARE(adapter.getTooltipByID(VXNDModelAdapter::uuidToKey(looks)), QString());
        QVERIFY(!adapter.parent(VXNDModelAdapter::uuidToKey(looks)).isValid());
        QCOMPARE(adapter.parent(VXNDModelAdapter::uuidToKey(warm)).value(), looks);
        // The possible parent is the first argument and the child the second: (looks, warm) holds,
        // (warm, looks) does not.
        QVERIFY(adapter.isChildOf(VXNDModelAdapter::uuidToKey(looks), VXNDModelAdapter::uuidToKey(warm)));
        QVERIFY(!adapter.isChildOf(VXNDModelAdapter::uuidToKey(warm), VXNDModelAdapter::uuidToKey(looks)));

        // A recommended preset has no label of its own, whatever the cache holds under its uuid.
        VXExploreKey recommended = presetKey;
        // The origin is all that changes; the value is still the uuid of "Film". The two checks
        // below thus depend on the origin alone.
        recommended.setOrigin(VXExploreKey::kOriginRecommendedPresets);
        QVERIFY(adapter.isSelectedRecommendedPresets(recommended));
        QCOMPARE(adapter.labelForItem(recommended, VeskBrowserLabelType::Name), QString());
    }

    void sceneBuiltTwiceKeepsOneWrapperPerPreset()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        const std::string film = store.addPreset("Film", looks);

        Adapter adapter;
        adapter.sceneOf(VXNDModelAdapter::uuidToKey(looks));
        // getPresetCopy() returns a raw pointer with a reference for the caller, which adopt()
        // takes over without counting again.
        auto first = VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(film));
        QVERIFY(first);
        // One reference is held by the adapter's cache and one by this test. A higher count would
        // mean that a wrapper leaks.
        QCOMPARE(first->RefCount(), 2);
        adapter.sceneOf(VXNDModelAdapter::uuidToKey(looks));
        auto second = VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(film));
        // Building the scene again puts a new wrapper in place of the old one. The cache has
        // released the first, so its count falls from 2 to 1, while the second is held by the
        // cache and the test.
        QVERIFY(second != first);
        QCOMPARE(first->RefCount(), 1);
        QCOMPARE(second->RefCount(), 2);
        // An unknown uuid gives a null pointer, so there is no reference to adopt.
        QVERIFY(!adapter.getPresetCopy("no such preset"));
    }

    void pushAndPopRestoreThePresetCache()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        const std::string other = store.addCategory("Other");
        const std::string film = store.addPreset("Film", looks);
        const std::string grain = store.addPreset("Grain", other);

        Adapter adapter;
        // Nothing has been pushed yet. The pop must leave the adapter fit for the steps below.
        adapter.popCache();
        adapter.sceneOf(VXNDModelAdapter::uuidToKey(looks));
        auto kept = VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(film));
        adapter.pushCache();
        // A push sets the filled cache aside and starts with an empty one. The result is adopted
        // even in a mere check, so that a wrapper returned against expectation would still be
        // released.
        QVERIFY(!VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(film)));
        adapter.sceneOf(VXNDModelAdapter::uuidToKey(other));
        auto between = VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(grain));
        QCOMPARE(between->RefCount(), 2);

        adapter.popCache();
        // The pop brings back the same wrapper object, not a new one read from the store.
        QCOMPARE(VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(film)), kept);
        QVERIFY(!VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy(grain)));
        // What was cached between push and pop is discarded: the cache's reference to "Grain" is
        // gone and the count drops from 2 to 1.
        QCOMPARE(between->RefCount(), 1);
    }

    void photoGivenByFunctionIsMadeOnceAndOnlyForItsGeneration()
    {
        Adapter adapter;
        QVERIFY(!adapter.locationValid());
        QCOMPARE(adapter.ensurePhotoPreviewParams(), kVXErrorNotFound);

        int calls = 0;
        // Setting the function does not call it. The adapter reports a valid location from here
        // on, but has no parameters until ensurePhotoPreviewParams() asks for them.
        adapter.setPhotoThumbnail(
            [&](VeskBrowserPreviewParams*& outParams) {
                ++calls;
                // detach() hands the reference over through the raw pointer, so whoever called the
                // function now owns it.
                outParams = photoParams(Qt::red).detach();
                outParams->setPhotoID("photo 1");
                return kVXSuccess;
            },
            nullptr, {}, false);
        QVERIFY(adapter.locationValid());
        // The location only marks a photo without a file: there is nothing to load.
        QCOMPARE(adapter.requiresOriginalImage(), kVXSuccess);
        QVERIFY(!adapter.photoPreviewParams());

        QCOMPARE(adapter.ensurePhotoPreviewParams(), kVXSuccess);
        // The second request finds the parameters already made, which is why the count below stays
        // at 1.
        QCOMPARE(adapter.ensurePhotoPreviewParams(), kVXSuccess);
        QCOMPARE(calls, 1);
        QCOMPARE(adapter.photoPreviewParams()->photoID(), "photo 1");

        // Parameters made for a photo that was replaced meanwhile are not taken.
        adapter.setPhotoThumbnail(
            [&](VeskBrowserPreviewParams*& outParams) {
                // Replaces the photo from inside the function, while the adapter is still waiting
                // for its result. The green parameters are then made for a photo that is no longer
                // current.
                adapter.setPhotoThumbnail(photoParams(Qt::blue).get(), {}, false);
                outParams = photoParams(Qt::green).detach();
                return kVXSuccess;
            },
            nullptr, {}, false);
        // The late green result is refused with an error, and the blue photo set in the meantime
        // stays in place.
        QCOMPARE(adapter.ensurePhotoPreviewParams(), kVXErrorNotFound);
        QCOMPARE(VXQtImageUtils::createQImageFromVXImage(adapter.photoPreviewParams()->baseImage()).pixelColor(0, 0),
                 QColor(Qt::blue));

        // New settings end the function: it will not be asked any more.
        adapter.setPhotoThumbnail([&](VeskBrowserPreviewParams*&) { return kVXSuccess; }, nullptr, {}, false);
        adapter.setPhotoSettings(nullptr, false);
        QCOMPARE(adapter.ensurePhotoPreviewParams(), kVXErrorNotFound);
    }

    void sameParametersAgainChangeNothingButStillRefresh()
    {
        Adapter adapter;
        const VXRef<VeskBrowserPreviewParams> params = photoParams(Qt::red);
        params->setPhotoID("photo 1");
        QSignalSpy refreshes(&adapter, &VXNDModelAdapter::needsRefresh);
        adapter.setPhotoThumbnail(params.get(), {}, false);
        QCOMPARE(adapter.photoPreviewParams(), params);
        QCOMPARE(refreshes.count(), 1);
        // The same object again leaves the parameters alone, yet needsRefresh is emitted once
        // more, taking the count from 1 to 2. A shortcut that returns early for equal parameters
        // would break this.
        adapter.setPhotoThumbnail(params.get(), {}, false);
        QCOMPARE(adapter.photoPreviewParams(), params);
        QCOMPARE(refreshes.count(), 2);
        QVERIFY(adapter.locationValid());
        // With parameters at hand there is no original left to load, so this succeeds without
        // ordering anything.
        QCOMPARE(adapter.requiresOriginalImage(), kVXSuccess);
    }

    void orientation()
    {
        Adapter adapter;
        QSignalSpy refreshes(&adapter, &VXNDModelAdapter::needsRefresh);
        // Without a photo the call still reports a change and refreshes.
        QVERIFY(adapter.setPhotoThumbnailOrientation(kVXOrientationRotate90, {}));
        QCOMPARE(refreshes.count(), 1);

        adapter.setPhotoThumbnail(photoParams(Qt::red).get(), {}, false);
        // Setting a photo refreshes too; that signal must not be counted with those of the
        // orientation.
        refreshes.clear();
        // The rotation given before the photo came is not carried over to it: the new parameters
        // stand upright, so upright is no change, and the call returns false without a refresh.
        QVERIFY(!adapter.setPhotoThumbnailOrientation(kVXOrientationUpright, {}));
        QCOMPARE(refreshes.count(), 0);
        QVERIFY(adapter.setPhotoThumbnailOrientation(kVXOrientationRotate90, {}));
        QCOMPARE(adapter.photoPreviewParams()->orientation(), kVXOrientationRotate90);
        QCOMPARE(refreshes.count(), 1);
    }

    void withoutServicesNothingIsOrdered()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        const std::string film = store.addPreset("Film", looks);

        Adapter adapter;
        adapter.sceneOf(VXNDModelAdapter::uuidToKey(looks));
        adapter.setPhotoThumbnail(photoParams(Qt::red).get(), {}, false);
        // Both the preset and the photo are there, so the missing service is what makes the order
        // fail.
        QCOMPARE(adapter.queueJob(VXNDModelAdapter::uuidToKey(film), {}, QString(), false), kVXErrorCancelled);
        adapter.clearThumbnailProcessing();
        QVERIFY(adapter.imageForItem(VXNDModelAdapter::uuidToKey(film), nullptr, {40, 40}, false).isNull());

        VXPreviewJobID job = 0;
        QString guid;
        // The out value must stay 0 on failure, so that a caller cannot take it for a running job.
        QCOMPARE(adapter.loadOriginalImageForPresetBrowser(job, guid), kVXErrorNotInitialized);
        QCOMPARE(job, VXPreviewJobID(0));
    }

    void placeholderStandsForEveryPresetAtTheFirstSize()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        const std::string film = store.addPreset("Film", looks);
        const std::string grain = store.addPreset("Grain", looks);

        Adapter adapter;
        adapter.sceneOf(VXNDModelAdapter::uuidToKey(looks));
        // At 200 x 100 the placeholder is twice as wide as high, so its scaled size shows which
        // cell size was used: 40 x 40 gives 40 x 20, and 80 x 80 gives 80 x 40.
        QImage placeholder(200, 100, QImage::Format_RGB32);
        placeholder.fill(Qt::magenta);
        adapter.setPlaceholderImage(placeholder);
        QImage stored;
        adapter.getPlaceholderImage(stored);
        QCOMPARE(stored, placeholder);

        const QImage first = adapter.imageForItem(VXNDModelAdapter::uuidToKey(film), nullptr, {40, 40}, false);
        QCOMPARE(first.size(), QSize(40, 20));
        // A different preset and a larger cell still get the 40 x 20 copy, because the placeholder
        // is scaled once and then shared.
        QCOMPARE(adapter.imageForItem(VXNDModelAdapter::uuidToKey(grain), nullptr, {80, 80}, false).size(),
                 QSize(40, 20));
        // Setting a placeholder, even the same one, drops the scaled copy, so the next request
        // decides the size anew.
        adapter.setPlaceholderImage(placeholder);
        QCOMPARE(adapter.imageForItem(VXNDModelAdapter::uuidToKey(grain), nullptr, {80, 80}, false).size(),
                 QSize(80, 40));
    }

    void categoryWithoutPictureShowsItsGenericFolderOnceScaled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("favourite");
        QTest::newRow("any") << "Looks" << false;
        QTest::newRow("favourites") << "Favorites" << true;
        // The special folder goes by the exact name "Favorites"; in lower case the category gets
        // the ordinary one.
        QTest::newRow("letter case matters") << "favorites" << false;
    }

    void categoryWithoutPictureShowsItsGenericFolderOnceScaled()
    {
        QFETCH(QString, name);
        QFETCH(bool, favourite);
        Test::PresetStore store;
        const VXExploreKey key = VXNDModelAdapter::uuidToKey(store.addCategory(name));

        Adapter adapter;
        // No scene is opened here: listing the categories is enough for isContainer() to know the
        // key.
        adapter.getSortedContainersList();
        QVERIFY(adapter.isContainer(key));
        QSignalSpy ready(&adapter, &VXNDModelAdapter::itemImageReadySignal);
        // The null result means that the scaling has been started. The spy has to exist before
        // this call, or it could miss the signal.
        QVERIFY(adapter.imageForItem(key, nullptr, {110, 110}, false).isNull());
        QVERIFY(ready.wait());
        QCOMPARE(ready.first().first().value<VXExploreKey>(), key);
        const QImage picture = adapter.imageForItem(key, nullptr, {110, 110}, false);
        // The folder picture measures 1100 x 500, and fitting it into 110 x 110 divides both sides
        // by 10.
        QCOMPARE(picture.size(), QSize(110, 50));

        const QImage expected = favourite ? adapter.genericFavoritesFolder() : adapter.genericPresetFolder();
        QCOMPARE(expected.size(), QSize(1100, 500));
        QCOMPARE(adapter.categoryImage(key), expected);
        QVERIFY(adapter.categoryImage(VXExploreKey()).isNull());
        // The generic picture is no render of the category's own.
        QVERIFY(adapter.checkCache(key).isNull());
    }

    void categoryPreviewIsReadOnceAndRescaledForOtherSizes()
    {
        Test::PresetStore store;
        const std::string uuid = store.addCategory("Looks");
        const VXExploreKey key = VXNDModelAdapter::uuidToKey(uuid);
        QImage preview(200, 100, QImage::Format_RGB32);
        preview.fill(Qt::darkGreen);
        QCOMPARE(store.service().writeCategoryPreview(uuid, preview, "test"), kVXSuccess);

        Adapter adapter;
        adapter.getSortedContainersList();
        QSignalSpy ready(&adapter, &VXNDModelAdapter::itemImageReadySignal);
        QVERIFY(adapter.imageForItem(key, nullptr, {100, 100}, false).isNull());
        // The stored picture is in the cache at full size as soon as the first request returns;
        // just the scaled copy is still to come.
        QCOMPARE(adapter.checkCache(key), preview);
        QVERIFY(ready.wait());
        // The copy measures 100 x 50, so this is its centre.
        QCOMPARE(adapter.imageForItem(key, nullptr, {100, 100}, false).pixelColor(50, 25), QColor(Qt::darkGreen));

        // Another size scales the stored picture again, and reads nothing: a new preview shows only once the entry
        // is cleared.
        preview.fill(Qt::darkRed);
        // From here the store holds a red preview while the adapter's cache still has the green
        // one. The colour of a later picture therefore tells where it was read from.
        QCOMPARE(store.service().writeCategoryPreview(uuid, preview, "test"), kVXSuccess);
        ready.clear();
        // The copy for 100 x 100 does not stand in for the new size: the request gives a null
        // image until its own scaling is done.
        QVERIFY(adapter.imageForItem(key, nullptr, {50, 50}, false).isNull());
        QVERIFY(ready.wait());
        const QImage small = adapter.imageForItem(key, nullptr, {50, 50}, false);
        QCOMPARE(small.size(), QSize(50, 25));
        QCOMPARE(small.pixelColor(25, 12), QColor(Qt::darkGreen));
        // The header's picture is read afresh, at its own size.
        QCOMPARE(adapter.categoryImage(key), preview);

        adapter.clearCache();
        // The result does not matter: the request is made so that the adapter reads the preview
        // again after the clearing.
        adapter.imageForItem(key, nullptr, {30, 30}, false);
        QCOMPARE(adapter.checkCache(key).pixelColor(0, 0), QColor(Qt::darkRed));
    }
};

} // namespace

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the definition.
VX_TEST_SUITE(PresetModelAdapterTest)
#include "PresetModelAdapterTest.moc"
