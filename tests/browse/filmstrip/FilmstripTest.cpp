/*
 * Runs a real filmstrip in a window against a scripted leader that makes up photos, paints their
 * previews and records every report from the strip. Most tests build a rig, let the leader
 * announce its result, wait until the strip shows a matching run of keys, and then act through the
 * shared selection, the mouse or the follower interface. That selection outlives the single rigs,
 * so each new one clears it first. Much of the strip's work arrives later through the event loop,
 * which is why checks often poll. A seeded random run at the end mixes these actions.
 */
#include <support/Input.h>
#include <support/PhotoFolder.h>
#include <support/Pixels.h>
#include <support/RandomRun.h>
#include <support/SyntheticBrowserModel.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxcore/previews/VXQtPhotoBuilder.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstrip.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripModel.h>
#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QHBoxLayout>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>

#include <mutex>
#include <thread>

namespace {

using Test::SyntheticBrowserModel;

VXExploreKey photo(int inNumber)
{
    return SyntheticBrowserModel::photoKey(inNumber);
}

/// Counts, for each key, how often a strip asked for its metadata. Photos have ratings and labels by their number.
class MetadataDelegate : public VeskBrowserMetadataDelegate
{
public:
    // Every request is counted, also for a key without a photo number, which gets no metadata.
    // Photo 9 gets rating 3 and the label "Red", while photo 7 gets rating 1 and no label.
    VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) override
    {
        ++fills[inKey];
        if (const int number = SyntheticBrowserModel::photoNumber(inKey); number >= 0) {
            outMetadata.rating = number % 6;
            if (number % 3 == 0)
                outMetadata.label = "Red";
        }
        return kVXSuccess;
    }
    void attach(VeskBrowserController*) override {}
    void detach(VeskBrowserController*) override {}

    QHash<VXExploreKey, int> fills;
};

/// A leader over made-up photos, whose previews have each photo's colour. It records what the strip tells it.
class Leader : public IFilmstripLeader
{
public:
    explicit Leader(int inCount, int inFirst = 0) { setPhotos(inCount, inFirst); }

    /// Takes effect with the follower's reloadModel().
    void setPhotos(int inCount, int inFirst = 0)
    {
        // The keys and the result are filled in step, so the keys are the order a test expects to
        // see. A count of 30 from 500 gives photos 500 to 529.
        VXExploreResultView::Items items;
        keys.clear();
        for (int number = inFirst; number < inFirst + inCount; ++number) {
            keys.push_back(photo(number));
            items.push_back(makeRef<VXExplorePhoto>(keys.back(), pathOf(keys.back())));
        }
        mResult = makeRef<VXExploreResultView>(std::move(items));
    }
    // Leaves the list of keys as it is, so a caller that waits with the rig's reload has to set
    // the keys to match.
    void setItems(VXExploreResultView::Items inItems) { mResult = makeRef<VXExploreResultView>(std::move(inItems)); }
    void clearResult() { mResult.reset(); }

    static VXQtPath pathOf(const VXExploreKey& inKey)
    {
        return {"/photos/" + QString::fromStdString(inKey.value()), false};
    }

    IFilmstripFollower* follower()
    {
        // The lock covers reading the pointer, not its later use; the follower is null once the
        // strip has let this leader go.
        const std::scoped_lock lock(mLock);
        return mFollower;
    }

    VXExploreResultView* resultView() override { return mResult.get(); }
    __VXImage* previewForItem(const VXExploreKey& inKey, const QSize& inSize, VeskBrowserRenderContext*, bool,
                              bool& outAvailable, int& outLevel, int& outTag) override
    {
        // Counted before anything can fail, so requests for unavailable photos are included. Such
        // a request returns null with outAvailable false, while a key without a number returns
        // null with outAvailable true. Otherwise detach() hands the image's reference over to the
        // caller.
        ++previewRequests;
        lastAsked = inKey;
        outAvailable = !unavailable.contains(inKey);
        outLevel = previewLevel;
        outTag = 0;
        const int number = SyntheticBrowserModel::photoNumber(inKey);
        if (!outAvailable || number < 0)
            return nullptr;
        return makeRef<__VXImage>(Test::filled(inSize, SyntheticBrowserModel::photoColor(number))).detach();
    }
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType) override
    {
        return QString::fromStdString(inKey.value());
    }
    VXExploreKey parent(const VXExploreKey&) override { return {}; }
    bool isContainer(const VXExploreKey& inKey) override { return inKey.itemType() == kExploreItemFolder; }
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override { return pathOf(inKey); }
    VXExploreKey getObjectIDByPath(const VXQtPath& inPath) override
    {
        return VXExploreKey(inPath.filename().toStdString(), kExploreItemPhoto);
    }
    int requiredPreviewLevel(const VXExploreKey&) override { return requiredLevel; }
    void setFollower(IFilmstripFollower* inFollower) override
    {
        const std::scoped_lock lock(mLock);
        mFollower = inFollower;
    }
    void followerSelectionChanged(const VXExploreKey& inKey) override { reported.push_back(inKey); }
    void followerDoubleClicked(const VXExploreKey& inKey) override { doubleClicked.push_back(inKey); }
    VeskBrowserItemEditHandler* editHandler() override { return nullptr; }
    VeskBrowserMetadataDelegate* metadataDelegate() override { return metadata.get(); }
    void followerVisibleKeys(const std::vector<VXExploreKey>& inKeys, bool inAfter) override
    {
        // Reports with inAfter false are dropped, so the list holds the latest one sent with true.
        if (inAfter)
            visibleAfter = inKeys;
    }
    bool sceneFlagExtraItems() override { return false; }
    bool sceneFlagContainers() override { return true; }
    QImage previewForFolder(const VXExploreKey&, VeskBrowserRenderContext*, const QSize&, int) override { return {}; }
    QImage overlayForItem(const VXExploreKey&) override { return {}; }
    void stackClicked(const VXExploreKey& inKey) override { stacks.push_back(inKey); }
    void cullRejectClicked(const VXExploreKey&) override {}

    std::vector<VXExploreKey> keys;
    std::vector<VXExploreKey> reported;
    std::vector<VXExploreKey> doubleClicked;
    std::vector<VXExploreKey> stacks;
    std::vector<VXExploreKey> visibleAfter;
    QSet<VXExploreKey> unavailable;
    VXExploreKey lastAsked;
    // Atomic, so that a test can change or read these values while a preview request runs on
    // another thread.
    std::atomic<int> requiredLevel = 0;
    std::atomic<int> previewLevel = 0;
    std::atomic<int> previewRequests = 0;
    const VXRef<MetadataDelegate> metadata = makeRef<MetadataDelegate>();

private:
    std::mutex mLock;
    IFilmstripFollower* mFollower = nullptr;
    VXRef<VXExploreResultView> mResult;
};

/// The shared selection of the strips and their leaders.
VXRef<IVXSelection> sharedSelection()
{
    const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    return VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrimary, 0}));
}

/// What the leader's own browser does when the user picks a photo there.
constexpr size_t kLeaderSender = 1;
// Clears before selecting, so exactly one photo is left selected. Both calls carry the leader's
// sender, which marks the change as one made outside the strip.
void selectInLeader(const VXExploreKey& inKey)
{
    const VXRef<IVXSelection> selection = sharedSelection();
    selection->clearAll(kLeaderSender);
    selection->select(inKey, kVXMostSelected, kLeaderSender, true);
}

/// A strip that configures every cell at every layout pass, as strips once did, also those that only move.
class ConfiguringEveryPass : public VeskFilmstripController
{
public:
    ConfiguringEveryPass(VeskGraphicsView* inView, VeskFilmstripModel* inModel, VeskFilmstrip* inStrip)
        : VeskFilmstripController(inView, inModel, inStrip, false)
    {
    }

protected:
    void configureBrowserItem(BrowserItem* inCell, VeskBrowserModelItem*) override
    {
        // Everything below needs the leader, which is null while a strip has none, so such a pass
        // leaves the cell as it is.
        if (!leader())
            return;
        const VXQtPath path = model()->getObjectPathByID(inCell->getCacheKey());
        setBrowserItemMetaData(inCell, false);
        inCell->updateControlVisibility(true);
        inCell->setShowRotateControl(!path.isPhotoshop() && !path.isVideo());
        inCell->setEditHandler(leader()->editHandler());
    }
};

/// A window with a strip that follows a leader.
struct Rig
{
    explicit Rig(int inPhotos, QSize inSize = {800, 160}, const VeskFilmstrip::ControllerFactory& inFactory = {})
        : leader(makeRef<Leader>(inPhotos))
    {
        // The selection is shared beyond this rig, so a photo picked in an earlier test would
        // otherwise still be selected here.
        sharedSelection()->clearAll(kLeaderSender);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins({});
        layout->addWidget(strip.view());
        // The controller has to exist before the style and the activation below, which both go
        // through it.
        if (inFactory)
            strip.initController(inFactory);
        else
            strip.initDefaultController();
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(VeskBrowserCellStyle::Square);
        controller()->setCellStyle(style.get());
        controller()->activate();
        window.resize(inSize);
        strip.setLeader(leader.get());
        strip.setVisible(true);
        window.show();
    }

    VeskFilmstripController* controller() const { return strip.controller(); }
    QScrollBar* bar() const { return strip.view()->horizontalScrollBar(); }

    /// Has the leader announce its result, and waits for the strip to show it.
    bool reload()
    {
        // Goes through the follower, so the strip must already have this leader. A timeout returns
        // false, and so does a leader without photos, because an empty strip never counts as
        // showing its keys.
        leader->follower()->reloadModel();
        return QTest::qWaitFor([this] { return shows(leader->keys); });
    }

    /// Whether the strip lays out a run of these keys, in their order.
    bool shows(const std::vector<VXExploreKey>& inKeys) const
    {
        // Finds the first shown key in the list and compares from there on. With keys 0 to 9 and
        // cells 7, 8, 9 the rest of the list has 3 keys and they match; cells 8, 9, 10 fail, since
        // only 2 keys are left. That size check also keeps the comparison from reading past the
        // end of the list.
        const std::vector<VXExploreKey>& shown = controller()->visibleKeys();
        const auto start = shown.empty() ? inKeys.end() : std::ranges::find(inKeys, shown.front());
        return start != inKeys.end() && size_t(inKeys.end() - start) >= shown.size()
               && std::equal(shown.begin(), shown.end(), start);
    }

    QList<int> shownPhotos() const
    {
        QList<int> numbers;
        for (const VXExploreKey& key : controller()->visibleKeys())
            numbers.append(SyntheticBrowserModel::photoNumber(key));
        return numbers;
    }

    BrowserItem* cell(int inPhoto) const { return controller()->getBrowserItemByID(photo(inPhoto)); }

    /// What the model has for a cell's picture, once its resize is done.
    QImage thumbnailOf(const VXExploreKey& inKey, const QSize& inSize = {60, 40})
    {
        // The first call may only start the work, so the model is asked again until it has a
        // picture. After a timeout the image is still null, and the caller's own check has to
        // catch that.
        QImage image;
        std::ignore = QTest::qWaitFor([&] {
            image = strip.model()->imageForItem(inKey, controller()->renderContext(), inSize, false);
            return !image.isNull();
        });
        return image;
    }

    // The window comes first because the strip is built with its address; it is also the last of
    // the three to be destroyed.
    QWidget window;
    VeskFilmstrip strip{&window};
    VXRef<Leader> leader;
};

class FilmstripTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void followsItsLeaderThroughReplacementAndAbsence()
    {
        Rig rig(50);
        QVERIFY(rig.reload());
        QCOMPARE(rig.shownPhotos().front(), 0);
        QCOMPARE(rig.leader->visibleAfter, rig.controller()->visibleKeys());
        QCOMPARE(rig.thumbnailOf(photo(3)).pixelColor(10, 10), SyntheticBrowserModel::photoColor(3));

        // None of the new numbers occurs among the first 50, so the wait can't be satisfied by
        // cells of the old result.
        rig.leader->setPhotos(30, 500);
        QVERIFY(rig.reload());

        // A second leader takes over; the first is told to let go of the follower it holds.
        const auto second = makeRef<Leader>(20, 900);
        rig.strip.setLeader(second.get());
        QVERIFY(!rig.leader->follower());
        // One reference is left, the rig's own, so the strip keeps none to a leader it has
        // dropped.
        QCOMPARE(rig.leader->RefCount(), 1);
        rig.leader = second;
        QVERIFY(rig.reload());

        // Without a leader the strip is empty and answers nothing, and a later leader still drives it.
        IFilmstripFollower* const old = second->follower();
        rig.strip.setLeader(nullptr);
        QVERIFY(!second->follower() && old);
        QVERIFY(rig.controller()->visibleKeys().empty());
        // Without a leader the model has nobody to ask and has to fall back on plain answers: no
        // container, an empty label, a null image.
        VeskFilmstripModel& model = *rig.strip.model();
        QVERIFY(!model.isContainer(VXExploreKey("f", kExploreItemFolder))
                && model.labelForItem(photo(1), {}).isEmpty());
        QVERIFY(model.imageForItem(photo(1), rig.controller()->renderContext(), {60, 40}, false).isNull());
        VeskBrowserControllerScene* scene = nullptr;
        QString message;
        // Has to be set up before the call that warns. It also makes the warning a requirement, as
        // Qt fails a test whose expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error 1026"));
        QCOMPARE(model.createScene(rig.controller(), VXExploreKey(), scene, message, false), kVXErrorNotInitialized);

        rig.leader = makeRef<Leader>(10, 2000);
        rig.strip.setLeader(rig.leader.get());
        QVERIFY(rig.reload());
    }

    void aSelectionElsewhereScrollsAndOneInTheStripIsReported()
    {
        Rig rig(300);
        QVERIFY(rig.reload());
        // Kept for later: once the strip has scrolled, this photo is out of view and selecting it
        // could move the strip.
        const int firstShown = rig.shownPhotos().front();

        selectInLeader(photo(150));
        QTRY_VERIFY(rig.shownPhotos().contains(150));
        // A change made elsewhere must not be reported back to the leader it came from.
        QVERIFY(rig.leader->reported.empty());

        // From another thread it is the GUI thread that scrolls.
        std::jthread([] { selectInLeader(photo(260)); }).join();
        // The selecting thread has already ended here, so only this thread's event loop can still
        // bring the scroll about.
        QTRY_VERIFY(rig.shownPhotos().contains(260));

        // A click in the strip goes to the leader, once, and doesn't move the strip.
        const int value = rig.bar()->value();
        const QList<int> shown = rig.shownPhotos();
        // The middle cell is clear of the strip's ends, where a cell may be cut off and a click
        // could call for scrolling.
        const int clicked = shown.at(shown.size() / 2);
        QTest::mouseClick(rig.strip.view()->viewport(), Qt::LeftButton, {}, Test::centreOf(rig.cell(clicked)));
        QTRY_COMPARE(rig.leader->reported.size(), 1u);
        QCOMPARE(rig.leader->reported.front(), photo(clicked));
        QCOMPARE(rig.bar()->value(), value);

        // With a context, a change elsewhere goes to the leader too, and the strip stays.
        rig.controller()->setContext("compare");
        // Selected without clearing first, and checked without waiting: with a context the report
        // has to come within this call.
        sharedSelection()->select(photo(firstShown), kVXMostSelected, kLeaderSender, true);
        QCOMPARE(rig.leader->reported.size(), 2u);
        QCOMPARE(rig.leader->reported.back(), photo(firstShown));
        QCOMPARE(rig.bar()->value(), value);

        // Delete does nothing, and a double click reaches the leader.
        QTest::keyClick(rig.strip.view()->viewport(), Qt::Key_Delete);
        QVERIFY(rig.shownPhotos().contains(clicked));
        QTest::mouseDClick(rig.strip.view()->viewport(), Qt::LeftButton, {}, Test::centreOf(rig.cell(clicked)));
        QTRY_COMPARE(rig.leader->doubleClicked.size(), 1u);
    }

    void centringGivesWholeCellsWithinTheStrip()
    {
        Rig rig(400);
        QVERIFY(rig.reload());
        // The first photo can't reach the middle, as nothing lies before it, so the bar has to
        // stop at 0; the last photo stops at the maximum in the same way.
        selectInLeader(photo(0));
        rig.strip.horizontallyCenterSelection();
        QCOMPARE(rig.bar()->value(), 0);

        selectInLeader(photo(399));
        rig.strip.horizontallyCenterSelection();
        QCOMPARE(rig.bar()->value(), rig.bar()->maximum());

        selectInLeader(photo(200));
        rig.strip.horizontallyCenterSelection();
        const QRectF centred = rig.cell(200)->geometry();
        const int middle = rig.strip.view()->viewport()->width() / 2;
        // Exact centring isn't asked for, because the position also has to be a multiple of the
        // cell width. With cells 150 wide and the middle at 400, a left edge from 100 to 550 would
        // pass.
        QVERIFY2(centred.left() - centred.width() <= middle && centred.right() + centred.width() >= middle,
                 qPrintable(QString::number(centred.left())));
        QCOMPARE(rig.bar()->value() % rig.controller()->gridInfo().cellWidth, 0);

        // A cell in full view is left where it is.
        const int value = rig.bar()->value();
        const QList<int> shown = rig.shownPhotos();
        // The second shown cell is wholly in view, so there is no reason to scroll to it.
        selectInLeader(photo(shown.at(1)));
        QCOMPARE(rig.bar()->value(), value);
    }

    void groupsARawPhotoWithItsJpeg()
    {
        Rig rig(0);
        const VXExploreKey raw("IMG_1.CR2", kExploreItemPhoto), jpg("IMG_1.JPG", kExploreItemPhoto);
        const VXExploreKey other("IMG_2.jpg", kExploreItemPhoto), folder("f", kExploreItemFolder);
        // Set by hand, since the items are given to the leader directly and the wait below
        // compares against these keys.
        rig.leader->keys = {folder, raw, jpg, other};
        VXExploreResultView::Items items;
        for (const VXExploreKey& key : rig.leader->keys)
            items.push_back(makeRef<VXExplorePhoto>(key, Leader::pathOf(key)));
        rig.leader->setItems(std::move(items));
        QVERIFY(rig.reload());

        const VXRef<IVXSelection> selection = sharedSelection();
        // The JPEG is left out on purpose; where it turns up below, its raw partner brought it in.
        selection->select({{other, kVXMostSelected}, {raw, kVXSelected}, {folder, kVXSelected}}, kLeaderSender, true);
        std::vector<VXExploreKey> keys;
        VXExploreKey most;
        rig.controller()->selectionKeys(most, keys);
        QVERIFY(std::ranges::find(keys, folder) == keys.end());

        rig.controller()->getMetadataActionSelection(other, keys);
        // With multi-selection off, the photo acted on is the only one answered, whatever else is
        // selected.
        QCOMPARE(keys, std::vector({other}));
        rig.controller()->setUseMultiselectionWhenChangingMetadata(true);
        rig.controller()->getMetadataActionSelection(other, keys);
        QVERIFY(keys.size() == 4 && keys.front() == jpg);
        // The key is built anew from the same name, so the match has to rest on its value and not
        // on the object.
        rig.controller()->getMetadataActionSelection(VXExploreKey("IMG_1.CR2", kExploreItemPhoto), keys);
        QCOMPARE(keys.size(), 4u);
        selection->deselect(raw, kLeaderSender);
        // The raw photo is no longer selected, so the action concerns it and its JPEG, and the
        // rest of the selection stays out.
        rig.controller()->getMetadataActionSelection(raw, keys);
        QCOMPARE(keys, std::vector({raw, jpg}));
    }

    void thumbnailsFollowLevelsAndAvailability()
    {
        Rig rig(20);
        QVERIFY(rig.reload());
        VeskFilmstripModel& model = *rig.strip.model();
        VeskBrowserRenderContext* context = rig.controller()->renderContext();
        const QImage first = rig.thumbnailOf(photo(2));

        // A cached picture below the level asked for is shown, and a better one is asked for at once.
        rig.leader->requiredLevel = 2;
        // Read just before the call, so that exactly one further request can be told from those
        // made while the strip was filling.
        const int requests = rig.leader->previewRequests;
        // Equal cache keys mean the very same image data, so this is the cached picture and not an
        // equal copy made again.
        QCOMPARE(model.imageForItem(photo(2), context, {60, 40}, false).cacheKey(), first.cacheKey());
        QCOMPARE(rig.leader->previewRequests, requests + 1);
        // Set back so that the calls below don't keep asking for a better level.
        rig.leader->requiredLevel = 0;

        // The unavailable picture is scaled once, at the first size that needed it.
        rig.leader->unavailable = {photo(5), photo(6)};
        const QImage unavailable = model.imageForItem(photo(5), context, {60, 40}, false);
        QVERIFY(!unavailable.isNull() && unavailable.width() <= 60 && unavailable.height() <= 40);
        // Photo 6 asks for 120 by 80 and still gets the size first made for photo 5 at 60 by 40.
        QCOMPARE(model.imageForItem(photo(6), context, {120, 80}, false).size(), unavailable.size());

        // Hiding empties the cache; an image-ready notice of a photo out of view only drops its pictures.
        rig.strip.setVisible(false);
        int level = 0, tag = 0;
        bool stale = false;
        QVERIFY(model.cache()->get(photo(2), {60, 40}, nullptr, level, stale, tag).isNull());
        rig.strip.setVisible(true);
        // Waits until the picture is in the cache; otherwise the check after the notice would hold
        // without anything having been dropped.
        rig.thumbnailOf(photo(19));
        rig.leader->follower()->itemImageReady(photo(19));
        QTRY_VERIFY(model.cache()->get(photo(19), {60, 40}, nullptr, level, stale, tag).isNull());
    }

    void aPhotoWithSettingsShowsTheirRender()
    {
        // Declared before the rig, so the services are still there while the strip is being
        // destroyed.
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXExploreKey key = services.scan(folder.addPhoto("a.png", Qt::gray, {90, 60}));
        Rig rig(0);
        rig.leader->keys = {key};
        rig.leader->setItems({makeRef<VXExplorePhoto>(key, folder.path("a.png"))});
        QVERIFY(rig.reload());
        VeskFilmstripModel& model = *rig.strip.model();
        model.setMakePhotobuilderFunc([] { return new VXQtPhotoBuilder; });

        const auto settingsOf = [](const char* inName) {
            auto settings = makeRef<VXNDPresetWrapper>();
            settings->setUUID(inName);
            return settings;
        };
        // Waits for a pixel that is neither the photo's own gray nor the colour before. The former
        // render may still be shown while the new one is under way, so the caller passes in the
        // colour that is to go.
        const auto tinted = [&](const QColor& inBefore) {
            QColor colour;
            std::ignore = QTest::qWaitFor([&] {
                const QImage image = model.imageForItem(key, rig.controller()->renderContext(), {60, 40}, false);
                // A null image has no valid pixel, and testing for one avoids reading outside it.
                colour = image.valid(20, 20) ? image.pixelColor(20, 20) : QColor();
                return colour.isValid() && colour != inBefore && colour != QColor(Qt::gray);
            });
            return colour;
        };
        model.setPhotoThumbnail(key, settingsOf("warm").get());
        const QColor warm = tinted(QColor(Qt::gray));
        QCOMPARE_NE(warm, QColor(Qt::gray));

        model.setSettingsForPhoto(key, settingsOf("cool").get());
        const QColor cool = tinted(warm);
        QCOMPARE_NE(cool, warm);
        // The leader never listed this key; nothing is checked afterwards, and the call only has
        // to return.
        model.setSettingsForPhoto(VXExploreKey("none"), settingsOf("warm").get());

        // Of two renders under way, the one of the settings the photo has now wins, whichever finishes last.
        VXPreviewSvc::instance()->pause();
        // With previews paused, both settings are in place before either render can finish. The
        // last call decides, so "cool" is expected.
        model.setSettingsForPhoto(key, settingsOf("warm").get());
        model.setSettingsForPhoto(key, settingsOf("cool").get());
        // Drops the sizes made before, so that the picture compared below has to be made again
        // after the resume.
        model.clearLocalResizedImageCache();
        VXPreviewSvc::instance()->resume();
        QTRY_VERIFY(!rig.thumbnailOf(key).isNull());
        // Gives the outdated render time to arrive; the second look would then find its colour in
        // place of the right one.
        QTest::qWait(50);
        QCOMPARE(rig.thumbnailOf(key).pixelColor(20, 20), cool);

        // Once cleared, the photo is itself again, and a render still on its way is dropped.
        VXPreviewSvc::instance()->pause();
        model.setSettingsForPhoto(key, settingsOf("late").get());
        model.clearPhotoThumbnail(key);
        VXPreviewSvc::instance()->resume();
        // A dropped render gives no sign to wait for, so a fixed pause lets it come through if it
        // were going to.
        QTest::qWait(50);
        int level = 0, tag = 0;
        bool stale = false;
        QVERIFY(model.cache()->get(key, {60, 40}, nullptr, level, stale, tag).isNull());
    }

    void catalogueChangesRefreshTheMetadataOfShownPhotos()
    {
        const Test::PhotoServices services;
        Rig rig(100);
        QVERIFY(rig.reload());
        // A reference to the live counts, so later reads see new requests without fetching the
        // table again.
        const QHash<VXExploreKey, int>& fills = rig.leader->metadata->fills;
        // Layout passes fill the cells too; the last of those that the start-up brings is over by then.
        QTest::qWait(300);
        const int before = fills.value(photo(2));
        const int beforeOther = fills.value(photo(3));
        QVERIFY(before > 0);

        VXExploreService* catalogue = VXExploreService::sharedInstance();
        // Three changes that must not refresh anything: a photo out of view, a change of contents,
        // and a key announced as a folder. The one that counts is announced last, so waiting for
        // it gives the others their time too.
        catalogue->announceChange({photo(90), kExploreItemPhoto, kVXExploreChangeMetadata});
        catalogue->announceChange({photo(2), kExploreItemPhoto, kVXExploreChangeContents});
        catalogue->announceChange({photo(2), kExploreItemFolder, kVXExploreChangeMetadata});
        catalogue->announceChange({photo(3), kExploreItemPhoto, kVXExploreChangeMetadata});
        QTRY_VERIFY(fills.value(photo(3)) > beforeOther);
        QCOMPARE(fills.value(photo(2)), before);
        // Zero requests also confirms that photo 90 was never in view during this test.
        QCOMPARE(fills.value(photo(90)), 0);
    }

    /// Each scroll step lays the strip out again, and a cell that only moves must not ask the leader for what it
    /// already shows, while one that comes into view or gets another photo asks once.
    void cellsThatOnlyMoveAskTheLeaderForNothing()
    {
        Rig rig(300);
        QVERIFY(rig.reload());
        QScrollBar* bar = rig.bar();
        // Starts in the middle of the range, so there is room for all the steps to the right.
        bar->setValue(bar->maximum() / 2);
        const QHash<VXExploreKey, int>& fills = rig.leader->metadata->fills;
        const int cellWidth = rig.controller()->gridInfo().cellWidth;
        // Steps of 7 over two cell widths bring new cells into view on the way; a width of 150
        // gives 43 steps.
        for (int step = 0; step < 2 * cellWidth; step += 7) {
            const std::vector<VXExploreKey> before = rig.controller()->visibleKeys();
            // A copy, because the reference above would already hold the new counts after the
            // scroll.
            const QHash<VXExploreKey, int> filled = fills;
            const QPointF from = rig.controller()->getBrowserItemByID(before.back())->pos();
            // The pass runs within the call, so nothing else can ask in between.
            bar->setValue(bar->value() + 7);
            // Shows that the layout pass really ran; without it, unchanged counts would prove
            // nothing.
            QVERIFY(rig.controller()->getBrowserItemByID(before.back())->pos().x() < from.x());
            for (const VXExploreKey& key : rig.controller()->visibleKeys()) {
                const bool wasShown = std::ranges::find(before, key) != before.end();
                // A key shown before the step may add no request, and one that has just come into
                // view adds exactly one.
                QCOMPARE(fills.value(key) - filled.value(key), wasShown ? 0 : 1);
            }
        }

        // A photo that the leader renames keeps its cell, which learns of the new name at once.
        const VXExploreKey renamed("renamed.psd", kExploreItemPhoto);
        rig.leader->follower()->rekeyItem(rig.controller()->visibleKeys().at(1), renamed);
        // Delivers the controller's queued calls now, so the count below needs no waiting.
        QCoreApplication::sendPostedEvents(rig.controller(), QEvent::MetaCall);
        QCOMPARE(fills.value(renamed), 1);
        bar->setValue(bar->value() + 7);
        // The renamed cell has only moved, so its single request has to remain the only one.
        QCOMPARE(fills.value(renamed), 1);
    }

    /// Cells that a scroll step only moves look as they would configured again at every step, as they once were: at
    /// rest, hovered and selected, in either theme, and so do the cells that the steps bring into view.
    void scrolledCellsLookAsIfConfiguredAtEveryStep_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    void scrolledCellsLookAsIfConfiguredAtEveryStep()
    {
        QFETCH(QString, theme);
        Test::applyTheme(theme);
        // A failed check returns from the function early, and the guard puts the default theme
        // back in that case too.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });

        Rig rig(300);
        // The reference strip differs only in its controller, so any difference between frames
        // comes from configuring cells less often.
        Rig everyStep(300, {800, 160},
                      [](VeskGraphicsView* inView, VeskFilmstripModel* inModel, VeskFilmstrip* inStrip) {
                          return new ConfiguringEveryPass(inView, inModel, inStrip);
                      });
        for (Rig* each : {&rig, &everyStep})
            each->strip.view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QVERIFY(rig.reload() && everyStep.reload());
        const auto viewport = [](Rig& inRig) { return inRig.strip.view()->viewport(); };
        for (Rig* each : {&rig, &everyStep}) {
            // Both windows lie at the same place, so one cursor position is over the same point of
            // each strip.
            each->window.move(0, 0);
            each->bar()->setValue(each->bar()->maximum() / 2);
        }
        // The selection is shared, so this one call marks the same photo in both strips.
        selectInLeader(photo(rig.shownPhotos().at(2)));
        const QPoint middle = viewport(rig)->rect().center();
        QCursor::setPos(viewport(rig)->mapToGlobal(middle));
        QCOMPARE(viewport(everyStep)->mapToGlobal(middle), viewport(rig)->mapToGlobal(middle));
        // Repeats the mouse move for each frame, since after a scroll another cell may be under
        // the pointer, and runs pending layouts before the picture is taken.
        const auto frame = [&](Rig& inRig) {
            Test::moveMouse(viewport(inRig), middle);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return viewport(inRig)->grab().toImage();
        };
        // The thumbnails of the cells that a step brings into view are made on other threads, and reach the two
        // strips at their own moments: a frame is compared once both have them.
        QTRY_VERIFY(frame(rig) == frame(everyStep));
        const int cellWidth = rig.controller()->gridInfo().cellWidth;
        // Starts at 23, so the failure message gives the distance scrolled so far. With cells 150
        // wide the loop makes 13 steps, up to 299 pixels.
        for (int step = 23; step < 2 * cellWidth; step += 23) {
            for (Rig* each : {&rig, &everyStep})
                each->bar()->setValue(each->bar()->value() + 23);
            QTRY_VERIFY2(frame(rig) == frame(everyStep), qPrintable(QString("after %1 pixels").arg(step)));
        }
    }

    void aStackShowsItsTopPhoto()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXExploreKey top = services.scan(folder.addPhoto("top.png", Qt::red, {90, 60}));
        const VXExploreKey below = services.scan(folder.addPhoto("below.png", Qt::blue, {90, 60}));
        VXExploreKey stack;
        QCOMPARE(VXExploreService::sharedInstance()->createStack({top, below}, stack), kVXSuccess);
        Rig rig(0);
        VeskFilmstripModel& model = *rig.strip.model();
        // The picture itself is of no interest; the call is made to see which key the model passes
        // on to the leader.
        std::ignore = model.imageForItem(stack, rig.controller()->renderContext(), {60, 40}, false);
        QCOMPARE(rig.leader->lastAsked, top);
    }

    void anOverrideImageTakesThePhotosPlace()
    {
        Rig rig(10);
        QVERIFY(rig.reload());
        VeskFilmstripModel& model = *rig.strip.model();
        // Puts the photo's own picture in the cache first, so the override has to replace it and
        // not merely fill a gap.
        rig.thumbnailOf(photo(4));
        auto params = makeRef<VeskBrowserPreviewParams>();
        params->setOverrideImage(makeRef<__VXImage>(Test::filled({90, 60}, Qt::magenta)).get());
        QVERIFY(model.setPhotoThumbnail(photo(4), params.get()));
        QTRY_COMPARE(rig.thumbnailOf(photo(4)).pixelColor(10, 10), QColor(Qt::magenta));
        // The cast picks the overload, as a bare nullptr would fit the one for settings as well.
        QVERIFY(!model.setPhotoThumbnail(photo(4), static_cast<VeskBrowserPreviewParams*>(nullptr)));
    }

    void aFacadeWithoutAWidgetParentMakesAParentlessView()
    {
        // A plain object can own the strip but can't be the parent of a widget, so the view has to
        // do without one.
        QObject owner;
        auto* strip = new VeskFilmstrip(&owner);
        QVERIFY(!strip->view()->parent() && strip->view()->isHidden());
        QCOMPARE(strip->view()->minimumHeight(), 155);
        QCOMPARE(strip->view()->gridMode(), GridMode::HorizontalStrip);
        // No controller has been set up yet, so centring has nothing to work on and only has to
        // return.
        strip->horizontallyCenterSelection();
        // Calling an empty std::function throws, and that exception has to reach the caller.
        QVERIFY_THROWS_EXCEPTION(std::bad_function_call, strip->initController({}));
    }

    void randomRunsKeepTheLeadersItemsAndSelection_data() { Test::addSeedRows(); }
    void randomRunsKeepTheLeadersItemsAndSelection();
};

/// A leader and its strip, and everything that a host and a user do to them.
class Monkey
{
public:
    explicit Monkey(quint32 inSeed)
        : mRandom(inSeed)
    {
        // The upper bound is exclusive, so there are 1 to 399 photos. At least one is needed,
        // because an empty strip never counts as showing its keys.
        mRig = std::make_unique<Rig>(int(mRandom.bounded(1, 400)));
        QVERIFY(mRig->reload());
    }

    void act()
    {
        Leader& leader = *mRig->leader;
        // Draws 0 to 8. Selecting has two of the nine numbers and so comes up twice as often as
        // any other action; 8 falls to the default.
        switch (mRandom.bounded(9)) {
        case 0:
            leader.setPhotos(int(mRandom.bounded(1, 400)), int(mRandom.bounded(5000)));
            leader.follower()->reloadModel();
            break;
        case 1:
        case 2:
            if (!leader.keys.empty())
                selectInLeader(leader.keys[mRandom.bounded(int(leader.keys.size()))]);
            break;
        case 3:
            // The strip lets the old leader go before the next line gives up the rig's reference
            // to it.
            mRig->strip.setLeader(nullptr);
            mRig->leader = makeRef<Leader>(int(mRandom.bounded(1, 300)), int(mRandom.bounded(5000)));
            mRig->strip.setLeader(mRig->leader.get());
            mRig->leader->follower()->reloadModel();
            break;
        case 4:
            // The added one makes the far end reachable, and keeps the bound at 1 when there is
            // nothing to scroll.
            mRig->bar()->setValue(int(mRandom.bounded(mRig->bar()->maximum() + 1)));
            break;
        case 5:
            mRig->window.resize(int(mRandom.bounded(300, 1000)), int(mRandom.bounded(155, 300)));
            break;
        case 6:
            mRig->strip.horizontallyCenterSelection();
            break;
        case 7:
            // A shown photo gets settings of its own, whose render is then on its way.
            if (const std::vector<VXExploreKey>& shown = mRig->controller()->visibleKeys(); !shown.empty()) {
                // Settings and a gray base image travel together in one parameter object, so the
                // render starts from a picture that the test supplies.
                auto params = makeRef<VeskBrowserPreviewParams>();
                auto settings = makeRef<VXNDPresetWrapper>();
                params->setPhotoSettings(settings.get());
                params->setBaseImage(makeRef<__VXImage>(Test::filled({90, 60}, Qt::gray)).get());
                mRig->strip.model()->setPhotoThumbnail(shown[mRandom.bounded(int(shown.size()))], params.get());
            }
            break;
        default:
            // The strip goes while its thumbnails are being resized.
            for (const VXExploreKey& key : mRig->controller()->visibleKeys())
                mRig->leader->follower()->itemImageReady(key);
            // The new rig is built before the old one is destroyed, so two strips share the
            // selection for a moment. Building it also clears that selection.
            mRig = std::make_unique<Rig>(int(mRandom.bounded(1, 400)));
            mRig->leader->follower()->reloadModel();
            break;
        }
    }

    void settle()
    {
        // The outcome is ignored because the verification checks the same condition and reports a
        // failure there.
        std::ignore = QTest::qWaitFor([this] { return mRig->shows(mRig->leader->keys); }, 2000);
        QCoreApplication::processEvents();
    }

    void verify()
    {
        const Leader& leader = *mRig->leader;
        QVERIFY(mRig->shows(leader.keys));
        const VXExploreKey selected = sharedSelection()->mostSelectedKey();
        for (const VXExploreKey& key : mRig->controller()->visibleKeys()) {
            // Selections here go through a helper that clears first, so at most one photo is
            // selected and it is also the most selected one. Every other shown cell must be
            // unselected.
            const bool isSelected = key == selected;
            QCOMPARE(mRig->controller()->getSelectedStateByKey(key) != kVXNotSelected, isSelected);
        }
    }

private:
    // Comes before the rig, so the services are started before the first strip and outlast the
    // last one.
    const Test::PhotoServices mServices;
    QRandomGenerator mRandom;
    std::unique_ptr<Rig> mRig;
};

// Defined out of the class because it needs the complete type above. The seed fixes the sequence
// of actions, so a failing row can be run again with the same one.
void FilmstripTest::randomRunsKeepTheLeadersItemsAndSelection()
{
    QFETCH(quint32, seed);
    Monkey monkey(seed);
    Test::playRandomRun(monkey, 40, [&] { monkey.settle(); });
}

} // namespace

VX_TEST_SUITE(FilmstripTest)
#include "FilmstripTest.moc"
