/*
 * Checks how the browser model turns a result into a scene, along with the small model classes
 * around it. Results and scenes are written as strings with one character per item, which key()
 * turns into typed keys and sceneOf() turns back into text. The stack table belongs to the model
 * and lasts from one scene to the next, so a test that wants a clean start makes a new model. The
 * remaining tests cover reference counts, iteration, serial numbers and the copying of cache
 * entries.
 */
#include <support/Suite.h>
#include <support/SyntheticBrowserModel.h>

#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelResultIterator.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/browser/model/VeskBrowserSerialModel.h>
#include <vxwidgets/browser/model/VeskImageRefCacheEntry.h>

namespace {

using Model = Test::SyntheticBrowserModel;

// The letter decides the kind of item: F, A, V and S are folder, album, video and stack, and other
// characters are photos. Equal letters give equal keys, so a test can name an item again later.
VXExploreKey key(QChar inName)
{
    static const QHash<QChar, ExploreItemType> kTypes{
        {u'F', kExploreItemFolder}, {u'A', kExploreItemAlbum}, {u'V', kExploreItemVideo}, {u'S', kExploreItemStack}};
    return VXExploreKey(QString(inName).toStdString(), kTypes.value(inName, kExploreItemPhoto));
}

/// The stack S of the photos 1, 2 and 3. Their positions are digits, or a dash for none.
struct Stack : VXExploreStack
{
    // The positions need three characters, one for each member, because getComputedIndexes reads
    // all three.
    Stack(bool inExpanded, const QString& inPositions)
        : VXExploreStack(key(u'S'), {key(u'1'), key(u'2'), key(u'3')}, inExpanded ? kExpanded : kCollapsed)
        , positions(inPositions)
    {
    }

    // Members with a dash are left out of the map. "-0-" gives photo 2 the index 0 and says
    // nothing of 1 and 3, while "001" gives 1 and 2 the same index.
    void getComputedIndexes(QMap<VXExploreKey, int>& outIndexes) const override
    {
        for (int member = 0; member < 3; ++member) {
            if (positions[member].isDigit())
                outIndexes.insert(key(QChar(u'1' + member)), positions[member].digitValue());
        }
    }

    QString positions;
};

// Claims one item so that the model asks for it, and then fails to deliver it.
struct FailingResult : VXExploreResultView
{
    int count() const override { return 1; }
    VXErrorStatus itemAtCopy(int, VXExploreBaseItem*&) const override { return kVXErrorReadFailed; }
};

// Options are looked up as words within one string, so several can be combined. A custom sort
// order stays set on the model after the call.
QString sceneOf(Model& ioModel, const QString& inResult, const QString& inOptions, const QString& inPositions)
{
    VXExploreResultView::Items items;
    for (const QChar name : inResult) {
        if (name == u'S')
            items.push_back(makeRef<Stack>(inOptions.contains("expanded"), inPositions));
        else
            items.push_back(makeRef<VXExploreBaseItem>(key(name)));
    }
    // The order has to be set before the scene is made, since it decides where a collapsed stack
    // goes.
    if (inOptions.contains("custom"))
        ioModel.setSortType(VXExploreSortParams::kSortCustom);

    VXExploreResultView result(items);
    VXRef<VeskBrowserControllerScene> scene;
    ioModel.createStandardizedScene({inOptions.contains("containers"), inOptions.contains("videos")}, &result,
                                    *scene.out());
    QString names;
    for (int index = 0; index < scene->itemCount(); ++index)
        names += scene->flatModel()->keyAt(index).value().c_str();
    return names;
}

class BrowserModelTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void standardizedScene_data()
    {
        for (const char* column : {"result", "options", "positions", "scene"})
            QTest::addColumn<QString>(column);
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
        // Folders, albums and videos are dropped unless an option lets them in.
        QTest::newRow("photos only") << "FaAVb"
                                     << ""
                                     << ""
                                     << "ab";
        QTest::newRow("containers") << "FaAVb"
                                    << "containers"
                                    << ""
                                    << "FaAb";
        QTest::newRow("videos") << "FaAVb"
                                << "videos"
                                << ""
                                << "aVb";
        // A collapsed stack hides its members and takes the place of its top photo. Photo 1 comes
        // first in the result, so S precedes a although it was listed after it.
        QTest::newRow("collapsed") << "1aS2"
                                   << ""
                                   << "012"
                                   << "Sa";
        // In custom order the stack keeps the place it has in the result, which is after a.
        QTest::newRow("collapsed, custom order") << "1aS2"
                                                 << "custom"
                                                 << "012"
                                                 << "aS";
        // The top photo, 1, is not in the result, so the stack is not shown at all, and neither is
        // its member 2.
        QTest::newRow("collapsed, no top") << "aS2"
                                           << ""
                                           << "012"
                                           << "a";
        // The members leave their own places and are gathered where S stands, in the order of
        // their positions. S itself is not shown.
        QTest::newRow("expanded") << "3xS2y1"
                                  << "expanded"
                                  << "012"
                                  << "x123y";
        // Photo 2 has index 0 and goes first. Photos 3 and 1 have none and follow in the order of
        // the result, where 3 precedes 1.
        QTest::newRow("unindexed members") << "3xS2y1"
                                           << "expanded"
                                           << "-0-"
                                           << "x231y";
        // Photos 1 and 2 both ask for index 0. Photo 2 comes later in the result and gets it, 3
        // follows at index 1, and 1 goes to the end.
        QTest::newRow("shared index") << "1xS2y3"
                                      << "expanded"
                                      << "001"
                                      << "x231y";
    }

    void standardizedScene()
    {
        QFETCH(QString, result);
        QFETCH(QString, options);
        QFETCH(QString, positions);
        Model model(0);
        QTEST(sceneOf(model, result, options, positions), "scene");
    }

    void stackTableSurvivesAFailureButNotTheNextResult()
    {
        Model model(0);
        // Fills the model's stack table, which the queries below read after the failed call.
        sceneOf(model, "S123a", "expanded", "012");

        FailingResult failing;
        VXRef<VeskBrowserControllerScene> scene;
        Test::expectLoggedError(1010);
        QCOMPARE(model.createStandardizedScene({}, &failing, *scene.out()), kVXErrorReadFailed);
        // Even after a failure the caller receives a scene, though an empty one, and can use it
        // without a null check.
        QVERIFY(scene->empty());

        QCOMPARE(model.stackForItem(key(u'2')), key(u'S'));
        QCOMPARE(model.stackIndex(key(u'2')), 1);
        // Photo a was in the result but belongs to no stack, hence -1.
        QCOMPARE(model.stackIndex(key(u'a')), -1);
        QCOMPARE(model.stackSize(key(u'S')), 3);
        QCOMPARE(model.topItemInStack(key(u'S')), key(u'1'));
        QVERIFY(model.stackExpanded(key(u'S')));

        // A result that is read successfully replaces the table, even when it contains no stack.
        sceneOf(model, "12", "", "");
        QVERIFY(!model.isStacked(key(u'2')));
        QCOMPARE(model.stackSize(key(u'S')), 0);
    }

    void containersAndDepth()
    {
        Model model(4);
        const VXExploreKey folder = model.addPhotoFolder(1);
        model.addStack(1, 2);
        model.addBanner(1);
        VXRef<VeskBrowserControllerScene> scene;
        QString message;
        QCOMPARE(model.createScene(nullptr, model.rootKey(), {}, *scene.out(), message, true), kVXSuccess);
        // The folder, photo 0, the stack, photo 3 and the banner make five. Photos 1 and 2 are
        // inside the stack, and photo 4 is inside the folder.
        QCOMPARE(scene->itemCount(), 5);
        QVERIFY(model.isContainer(folder));
        QCOMPARE(model.numParents(Model::photoKey(0)), 0);
        QCOMPARE(model.numParents(Model::photoKey(4)), 1);
        // The path leads back to the same key even for a photo inside a folder.
        QCOMPARE(model.getObjectIDByPath(model.getObjectPathByID(Model::photoKey(4))), Model::photoKey(4));
    }

    void thumbnailOverrides()
    {
        Model model(0);
        const auto params = makeRef<VeskBrowserPreviewParams>();
        // An empty key is refused, as there is no photo to attach the parameters to.
        QVERIFY(!model.setPhotoThumbnail({}, params.get()));
        QVERIFY(model.setPhotoThumbnail(key(u'a'), params.get()));
        // Registered parameters do not count as an override until they hold an image.
        QVERIFY(!model.doesPhotoHaveOverride(key(u'a')));
        // The model sees the image set here because it keeps this same object and not a copy. An
        // image object without pixels is enough.
        params->setOverrideImage(makeRef<__VXImage>(QImage()).get());
        QVERIFY(model.doesPhotoHaveOverride(key(u'a')));
        model.clearPhotoThumbnail(key(u'a'));
        QVERIFY(!model.doesPhotoHaveOverride(key(u'a')));
        // Clearing released the model's reference, which leaves only the local one.
        QCOMPARE(params->RefCount(), 1);
    }

    void previewParamsStartEmptyAndHoldOneReferenceEach()
    {
        const auto image = makeRef<__VXImage>(QImage(4, 4, QImage::Format_RGB32));
        const auto settings = makeRef<VXNDPresetWrapper>();
        {
            const auto params = makeRef<VeskBrowserPreviewParams>();
            QVERIFY(!params->isRaw());
            QCOMPARE(params->orientation(), kVXOrientationUpright);
            QCOMPARE(params->documentBounds(), _VXRect());
            QVERIFY(params->photoID().isEmpty());
            QVERIFY(!params->useTextures());
            QVERIFY(!params->baseImage() && !params->colorProfile() && !params->photoSettings());

            // Setting what is already held keeps one reference, and null lets it go.
            params->setBaseImage(image.get());
            params->setBaseImage(image.get());
            params->setOverrideImage(image.get());
            params->setPhotoSettings(settings.get());
            QCOMPARE(params->baseImage(), image.get());
            // One reference is held by the test, one by the base image, although it was set twice,
            // and one by the override.
            QCOMPARE(image->RefCount(), 3);
            QCOMPARE(settings->RefCount(), 2);
            params->setOverrideImage(nullptr);
            QVERIFY(!params->overrideImage());
            QCOMPARE(image->RefCount(), 2);
        }
        // The parameters are gone at the end of the block and must have released what they still
        // held.
        QCOMPARE(image->RefCount(), 1);
        QCOMPARE(settings->RefCount(), 1);
    }

    void iteratorStopsAtTheEnd()
    {
        VeskBrowserModelResultIterator keys({key(u'a'), key(u'b')});
        // The iterator starts on a, so the first step leads to b.
        QCOMPARE(keys.next(), key(u'b'));
        // Asking for the first key does not move the iterator: the next step goes past b and not
        // back to it. Stepping on after the end keeps giving an unset key.
        QCOMPARE(keys.first(), key(u'a'));
        QVERIFY(!keys.next().isSet() && !keys.next().isSet() && keys.isDone());
    }

    void serialsAdvanceOnlyForKnownNames()
    {
        VeskBrowserSerialModel serials;
        QCOMPARE(serials.makeSerial("a"), 1);
        // Looking up an unknown name gives 0 and must not register it, or the increment below
        // would raise b to 1.
        QCOMPARE(serials.serial("b"), 0);
        serials.incrementSerials();
        QCOMPARE(serials.serial("a"), 2);
        QCOMPARE(serials.serial("b"), 0);
    }

    void entryWithoutImageCopiesNoFlags()
    {
        VeskImageRefCacheEntry entry(makeRef<__VXImage>(QImage()).get(), true, false, false);
        // The entry holds an image object, even one without pixels, so the copy takes over its
        // flags.
        QVERIFY(VeskImageRefCacheEntry(entry).isFullSize());
        entry.invalidateImageRef();
        // Invalidating drops the image but not the entry's own flag. A copy made afterwards has no
        // image and starts with the flag cleared.
        QVERIFY(entry.isFullSize() && !VeskImageRefCacheEntry(entry).isFullSize());
    }
};

} // namespace

VX_TEST_SUITE(BrowserModelTest)
#include "BrowserModelTest.moc"
