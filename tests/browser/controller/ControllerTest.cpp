/*
 * Runs the grid controller against a synthetic model and a real view, and checks what it shows,
 * asks for and cleans up. The model can be told to fail, to answer with a message or to act in the
 * middle of a reload, and it records the requests it gets; the controller subclass opens up
 * protected timers and replaces the search by a counter. Tests typically show a browser, disturb
 * it through a signal, a timer or the scroll bar, and compare the visible photos. Results that
 * depend on a timer are awaited, while those due at once are compared directly.
 */
#include <support/Input.h>
#include <support/PhotoFolder.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/services/progress/VeskProgressMgr.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include <future>

namespace {

/// Can fail, answer with a message, or act while it makes a scene.
class Model : public Test::SyntheticBrowserModel
{
public:
    using SyntheticBrowserModel::createScene;
    using SyntheticBrowserModel::SyntheticBrowserModel;

    // Counts the request before anything else, so failed ones count too. With an error status or a
    // message it returns without a scene; a message may therefore come with success and still
    // leave outScene untouched.
    VXErrorStatus createScene(VeskBrowserController* inController, const VXExploreKey& inContainer,
                              VeskBrowserControllerScene*& outScene, QString& outMessage, bool inOption) override
    {
        ++scenesAskedFor;
        outMessage = message;
        if (status != kVXSuccess || !message.isEmpty())
            return status;
        SyntheticBrowserModel::createScene(inController, inContainer, outScene, outMessage, inOption);
        // Runs when the scene is already built, so changes it makes to the model are missing from
        // that scene. It is emptied before being called, so a nested reload does not run it again.
        if (whileCreating)
            std::exchange(whileCreating, {})();
        return kVXSuccess;
    }

    // Records which pictures a paint asks for, and with which display profile, before the
    // synthetic picture is made.
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inOption) override
    {
        picturesAskedFor.insert(inKey);
        profileAskedFor = inContext->displayProfile();
        return SyntheticBrowserModel::imageForItem(inKey, inContext, inSize, inOption);
    }

    VXErrorStatus status = kVXSuccess;
    QString message;
    // Serves one scene only; set it again for another.
    std::function<void()> whileCreating;
    int scenesAskedFor = 0;
    QSet<VXExploreKey> picturesAskedFor;
    QString profileAskedFor;
};

class Controller : public Test::BrowserController
{
public:
    using BrowserController::BrowserController;

    // Stands in for a real search: counts the call and reports success without touching the grid.
    VXErrorStatus performSearch() override
    {
        ++searches;
        return kVXSuccess;
    }

    // Reloads the container that is shown now, which gives the tests a direct way past the update
    // timer.
    VXErrorStatus updateForModelChanges() override { return updateForModelChangesImpl(mContainerKey); }

    using BrowserController::mEdgeScrollsDown;
    using BrowserController::mItemUpdateTimer;
    using BrowserController::mModelUpdateTimer;
    using BrowserController::mRefreshGridTimer;
    using BrowserController::mScrollTimer;
    using BrowserController::mTooltipTimer;
    using BrowserController::slowScrolling;
    using BrowserController::updateEdgeScrolling;

    int searches = 0;
};

using Browser = Test::Browser<Controller, Model>;

class ControllerTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void preparesTheViewForItsMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("acceptsDrops");
        QTest::newRow("quick view") << 1 << 1 << false;
        QTest::newRow("photos") << 2 << 2 << true;
        QTest::newRow("presets") << 3 << 3 << true;
        // A mode outside the known ones falls back to 0 and takes no drops.
        QTest::newRow("unknown") << 7 << 0 << false;
    }

    void preparesTheViewForItsMode()
    {
        QFETCH(int, mode);
        Browser browser({.mode = VKGVMode(mode)});
        QTEST(int(browser.view.mode()), "result");
        QTEST(browser.view.acceptDrops(), "acceptsDrops");
        // With these arguments setModel returns false in mode 2 and true in the other three rows.
        QCOMPARE(browser.controller.setModel(&browser.model, true, {}), mode != 2);
    }

    // Every call here has to cope with a null model and no cell style: queries answer false, null
    // or empty, and only reinitialize reports an error.
    void isHarmlessWithoutModelOrStyle()
    {
        VeskGraphicsView view;
        view.setGridMode(GridMode::VerticalGrid);
        VeskBrowserController controller(VKGVMode::Presets, 3, &view, nullptr);
        const VXExploreKey key = Model::photoKey(0);

        QVERIFY(controller.makeViewCurrent());
        controller.setNumColumns(5);
        controller.clearThumbnailCache();
        controller.itemUpdateAvailableSlot(key);
        controller.ensureItemVisible(key);
        QVERIFY(!controller.isChecked(key) && !controller.getItemCopy(key) && controller.sceneEmpty());
        QCOMPARE(controller.reinitialize(key, nullptr), kVXErrorNotInitialized);
        QVERIFY(!controller.setModel(nullptr, true, {}));
    }

    void switchesToAnotherModel()
    {
        // Declared before the browser, so that it outlives the controller that switches to it.
        Model other(3);
        const VXExploreKey folder = other.addPhotoFolder(2);
        Browser browser({.mode = VKGVMode::Plain});
        browser.show();
        const QPointer<QGraphicsScene> firstScene = browser.controller.scene();
        const QSignalSpy jumps(&browser.controller, &Controller::addJumpItemSignal);

        QCOMPARE(browser.controller.reinitialize(folder, &other), kVXSuccess);
        // The model numbers its photos across folders: 0 to 2 are at the top, so the folder's two
        // are 3 and 4.
        QCOMPARE(browser.shownPhotos(), (QList{3, 4}));
        QCOMPARE(browser.cell(3)->scene(), browser.view.scene());
        QCOMPARE(jumps.last(), (QVariantList{true, QVariant::fromValue(folder), "folder0"}));
        // The replaced scene is not deleted at once, so its end is awaited.
        QTRY_VERIFY(!firstScene);

        // The controller must have disconnected from the first model; otherwise this signal would
        // start its update timer.
        Q_EMIT browser.model.needsReload();
        QCoreApplication::processEvents();
        QVERIFY(!browser.controller.mModelUpdateTimer.isActive());

        // The same model again is not asked.
        browser.controller.reinitialize({}, &other);
        QCOMPARE(other.scenesAskedFor, 1);
    }

    // The container is set directly, without a reload, so it is makeViewCurrent that has to bring
    // up the folder, announce its name and enable the back button, as there is a container to go
    // back to.
    void namesTheShownFolderWhenMadeCurrent()
    {
        Browser browser({.mode = VKGVMode::Presets});
        browser.controller.mContainerKey = browser.model.addPhotoFolder(50);
        browser.controller.mDescendedContainers.append(browser.model.rootKey());
        browser.view.show();
        const QSignalSpy jumps(&browser.controller, &Controller::addJumpItemSignal);
        const QSignalSpy back(&browser.controller, &Controller::setBackButtonStateSignal);

        browser.controller.makeViewCurrent();
        browser.bar()->setValue(2 * browser.controller.gridInfo().cellHeight);
        // Making the view current a second time must keep the scroll position, two rows down,
        // instead of jumping back to the folder's first photo.
        browser.controller.makeViewCurrent();
        QCOMPARE(browser.shownPhotos().first(), 108);
        QCOMPARE(jumps.last().last().toString(), "folder0");
        QCOMPARE(back.last(), QVariantList{true});
    }

    void collectsModelChanges()
    {
        Browser browser({.photos = 4});
        browser.controller.setUpdateTimer(10);
        browser.show();
        // Showing the browser has already asked for a scene, so counting starts afresh here.
        browser.model.scenesAskedFor = 0;

        for (const int photo : {0, 1}) {
            browser.model.removeItem(Model::photoKey(photo));
            Q_EMIT browser.model.needsReload();
        }
        // Both changes fall within one 10 ms period and are answered by a single new scene.
        QTRY_COMPARE(browser.shownPhotos(), (QList{2, 3}));
        QCOMPARE(browser.model.scenesAskedFor, 1);

        // The bypass serves one change.
        browser.controller.setBypassUpdateTimer(true);
        // The first call uses up the bypass and reloads at once, raising the count to 2. The
        // second only starts the timer, so the count stays.
        browser.controller.modelUpdatedSlot();
        browser.controller.modelUpdatedSlot();
        QCOMPARE(browser.model.scenesAskedFor, 2);
        QVERIFY(browser.controller.mModelUpdateTimer.isActive());
    }

    void catchesUpOnAChangeDuringAReload()
    {
        Browser browser({.photos = 0});
        const VXExploreKey folder = browser.model.addPhotoFolder(3);
        browser.controller.setUpdateTimer(10);
        browser.show();
        // The photo is removed after the scene was built but before openContainer has finished.
        // The nested update cannot be served then and has to be remembered, not lost.
        browser.model.whileCreating = [&] {
            browser.model.removeItem(Model::photoKey(1));
            browser.controller.updateForModelChanges();
        };

        browser.controller.openContainer({folder});
        // The scene from before the removal is shown first, hence all three photos; the timer then
        // brings the catch-up reload without photo 1.
        QCOMPARE(browser.shownPhotos(), (QList{0, 1, 2}));
        QTRY_COMPARE(browser.shownPhotos(), (QList{0, 2}));
    }

    void keepsTheGridWhenAReloadFails()
    {
        Browser browser({.photos = 2});
        browser.show();

        browser.model.status = kVXErrorCancelled;
        browser.controller.reinitGrid();
        // The container key may change only when the new scene has arrived, so after a cancelled
        // move it still names the root.
        QCOMPARE(browser.controller.reinitialize(Model::folderKey(0), nullptr), kVXErrorCancelled);
        QCOMPARE(browser.controller.mContainerKey, browser.model.rootKey());

        browser.model.status = kVXErrorNoAccess;
        // Has to come before the call that logs. No such error is announced for the cancelled
        // reloads above.
        Test::expectLoggedError(1055);
        QCOMPARE(browser.controller.updateForModelChanges(), kVXErrorNoAccess);
        QCOMPARE(browser.shownPhotos(), (QList{0, 1}));
        QCOMPARE(browser.controller.itemCount(), 2);
    }

    void showsTheModelsMessage()
    {
        Browser browser({.photos = 2});
        browser.show();

        browser.model.message = "The drive is not connected.";
        browser.controller.updateForModelChanges();
        QCOMPARE(browser.view.message(), browser.model.message);
        // An update for model changes puts the message up but leaves the cells; rebuilding the
        // grid with the message still set takes them away.
        QVERIFY(browser.cell(0));
        browser.controller.reinitGrid();
        QVERIFY(!browser.cell(0) && browser.shownPhotos().isEmpty());

        browser.model.message.clear();
        browser.controller.reinitGrid();
        QVERIFY(browser.cell(0) && browser.view.message().isEmpty());

        // The order counts: the empty message comes second and must clear the one before it.
        for (const char* message : {"This folder is locked.", ""}) {
            browser.model.message = message;
            browser.controller.openContainer({browser.model.rootKey()});
            QCOMPARE(browser.view.message(), message);
        }
    }

    // Eight photos fit into the view, so the range is 0 as long as the first controller is
    // current. The second may load 1000 photos and change its columns in the meantime, but the
    // range follows only once it is made current.
    void onlyTheCurrentControllerSetsASharedViewsRange()
    {
        Browser browser({.photos = 8});
        Model longModel(1000);
        Controller other(VKGVMode::Photos, 4, &browser.view, &longModel);
        browser.show();

        other.reinitialize(longModel.rootKey(), nullptr);
        other.setNumColumns(4);
        QCOMPARE(browser.bar()->maximum(), 0);
        other.makeViewCurrent();
        browser.bar()->setValue(browser.bar()->maximum());
        QVERIFY(other.getBrowserItemByID(Model::photoKey(999)));
        browser.controller.makeViewCurrent();
        QCOMPARE(browser.bar()->maximum(), 0);
        QCOMPARE(browser.shownPhotos().first(), 0);
    }

    void tellsOtherThreadsWhichKeysHaveACell()
    {
        Browser browser({.photos = 1000});
        browser.show();
        // The lookup runs on a thread of its own, and get() waits for it, so the grid stands still
        // meanwhile and the references captured stay valid.
        const auto askElsewhere = [&](int inPhoto) {
            return std::async(std::launch::async, [&] { return browser.cell(inPhoto); }).get();
        };

        // Cells come and go around this one, which is in view at either position.
        std::atomic<bool> isScrolling = true;
        // Loops until the scrolling is over or the lookup fails. A miss ends the loop while
        // isScrolling is still true, so the result is false.
        auto neverMissed = std::async(std::launch::async, [&] {
            while (isScrolling && browser.cell(8))
                std::this_thread::yield();
            return !isScrolling;
        });
        for (int step = 0; step < 20; ++step)
            browser.bar()->setValue(step % 2 * 320);
        // Must be cleared before get(), or the loop would go on and get() would not return.
        isScrolling = false;
        QVERIFY(neverMissed.get());

        // The last step, 19, is odd and leaves the bar at 320, where photo 0 is out of view.
        QVERIFY(!askElsewhere(0));
        // The cell stays and changes its key, so the old key must stop being found as soon as the
        // new one is. Hiding the items then takes the key away altogether.
        browser.controller.rekey(Model::photoKey(8), Model::photoKey(5000));
        QVERIFY(!askElsewhere(8) && askElsewhere(5000));
        browser.controller.setItemsVisible(false);
        QVERIFY(!askElsewhere(5000));
    }

    void debouncesRefreshesAndWaitsForAProgress()
    {
        Browser browser;
        Controller& controller = browser.controller;
        VeskProgressMgr* progress = VeskProgressMgr::sharedInstance();
        progress->beginProgress(nullptr);
        const QSignalSpy attempts(&controller.mRefreshGridTimer, &QTimer::timeout);

        controller.scheduleRefreshGrid(1);
        controller.scheduleRefreshGrid(1);
        // The timer fires more than once because it starts over for as long as a progress is
        // running, and no search is made until then.
        QTRY_VERIFY(attempts.size() >= 2);
        QCOMPARE(controller.searches, 0);

        // The progress manager is shared, so every begin needs its end. Afterwards the two
        // requests result in one search.
        progress->endProgress();
        QTRY_COMPARE(controller.searches, 1);
        QVERIFY(!controller.mRefreshGridTimer.isActive());
    }

    // Each poll asks for a delay of ten minutes, but the wait lasts one minute at most. A delay
    // that simply started over would not run out, so the search can only come from a limit on how
    // long requests may put it off.
    void refreshesInAnEndlessStreamOfRequests()
    {
        Browser browser;
        const auto requestAgain = [&] {
            browser.controller.scheduleRefreshGrid(600'000);
            return browser.controller.searches > 0;
        };
        QVERIFY(QTest::qWaitFor(requestAgain, 60'000));
    }

    void repaintsOnlyTheCellsWhosePicturesArrive()
    {
        Browser browser;
        const VXExploreKey stack = browser.model.addStack(8, 2);
        browser.controller.setDisplayProfile("Wide gamut");
        browser.show();
        QVERIFY(Test::showAndActivate(browser.view));
        // Layout requests, dirty items and paints take a turn of the event loop each.
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(browser.model.profileAskedFor, "Wide gamut");
        // The first paints asked for every visible picture. They are given time to finish above,
        // so that what is recorded from here on comes from the signals below.
        browser.model.picturesAskedFor.clear();

        // One is in a stack, and the other is not on screen.
        Q_EMIT browser.model.itemImageReadySignal(Model::photoKey(9));
        // Photo 9 is the second one in the stack of 8 and 9, so its picture has to repaint the
        // stack's cell.
        Q_EMIT browser.model.itemImageReadySignal(Model::photoKey(90));
        QTRY_VERIFY(browser.model.picturesAskedFor.contains(stack));
        // Waiting for the timer gives a needless repaint of photo 3 the chance to happen before
        // its absence is checked.
        QTRY_VERIFY(!browser.controller.mItemUpdateTimer.isActive());
        QVERIFY(!browser.model.picturesAskedFor.contains(Model::photoKey(3)));

        Q_EMIT browser.model.needsRefresh();
        QTRY_VERIFY(browser.model.picturesAskedFor.contains(Model::photoKey(3)));
    }

    // Uses a real photo file, as the hints go to the preview service's entry for its key. True
    // raises the entry's priority to visible, and false gives it back as unused.
    void tellsThePreviewServiceWhatItShows()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath path = folder.addPhoto("shown.jpg");
        const VXExploreKey key = services.scan(path);
        // The entry is adopted, so the reference that makeCacheCopy returns is taken over instead
        // of a further one being added.
        const auto entry = VXRef<VXPreviewSvcEntry>::adopt(VXPreviewSvc::instance()->makeCacheCopy(path, key));

        Browser browser;
        browser.show();
        VXRef<VeskBrowserControllerScene> scene;
        browser.controller.createSceneHelper({{}, key, key}, *scene.out());
        browser.controller.setScene(scene.get());
        browser.controller.updateGrid(false);

        QCOMPARE(browser.controller.updatePreviewCacheHints(true), kVXSuccess);
        QCOMPARE(entry->cachePriority(), VXPreviewSvcEntry::kInVisibleView);
        QCOMPARE(browser.controller.updatePreviewCacheHints(false), kVXSuccess);
        QCOMPARE(entry->cachePriority(), VXPreviewSvcEntry::kUnused);
    }

    void followsTheUsersScrolling()
    {
        Browser browser({.photos = 2500});
        Controller& controller = browser.controller;
        browser.show();

        // A deactivated controller ignores the movement, so it does not count as scrolling by the
        // user.
        controller.deactivate();
        browser.bar()->setValue(40);
        QVERIFY(!controller.isUserScrolling());

        controller.activate();
        controller.mTooltipTimer.start(600'000);
        // A jump of 1000 counts as slow and also stops the pending tooltip; the jump of 4000 that
        // follows does not count as slow.
        browser.bar()->setValue(1040);
        QVERIFY(controller.isUserScrolling() && controller.slowScrolling() && !controller.mTooltipTimer.isActive());
        browser.bar()->setValue(5040);
        QVERIFY(!controller.slowScrolling());
        QTRY_VERIFY(!controller.isUserScrolling());

        browser.bar()->setValue(0);
        // Scrolling otherwise ends by itself after a while; stopping the timers has to end it
        // immediately, so nothing is awaited here.
        controller.stopAllTimers();
        QVERIFY(!controller.isUserScrolling());
    }

    // A step is 15 pixels: 40 goes to 55. Upwards it runs 55, 40, 25, 10 and stops there, because
    // less than a whole step is left.
    void scrollsAtAnEdgeUntilTheEndIsNear()
    {
        Browser browser;
        Controller& controller = browser.controller;
        browser.show();
        browser.bar()->setValue(40);

        controller.mScrollTimer.start();
        controller.updateEdgeScrolling();
        QCOMPARE(browser.bar()->value(), 55);
        controller.mEdgeScrollsDown = false;
        QTRY_VERIFY(!controller.mScrollTimer.isActive());
        QCOMPARE(browser.bar()->value(), 10);
    }

    // Three kinds of work are pending when the timers are shut down, and scrolling, resizing, a
    // search and a double click follow. None of it may create a timer again or start a search.
    void ignoresWorkThatArrivesAfterShutdown()
    {
        Browser browser;
        browser.show();
        browser.controller.scheduleRefreshGrid(0);
        Q_EMIT browser.model.itemImageReadySignal(Model::photoKey(0));
        Q_EMIT browser.model.needsReload();
        browser.controller.shutdownTimers();

        browser.bar()->setValue(500);
        browser.view.resize(700, 400);
        browser.controller.searchFor("late");
        QTest::mouseDClick(browser.view.viewport(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(browser.controller.findChildren<QTimer*>().isEmpty());
        QVERIFY(!browser.controller.mRefreshGridTimer.isActive());
        QCOMPARE(browser.controller.searches, 0);
    }

    void leavesNothingBehind_data()
    {
        QTest::addColumn<bool>("viewGoesFirst");
        QTest::newRow("the view stays") << false;
        QTest::newRow("the view goes first") << true;
    }

    void leavesNothingBehind()
    {
        QFETCH(bool, viewGoesFirst);
        Model model(500);
        auto view = std::make_unique<VeskGraphicsView>();
        view->setGridMode(GridMode::VerticalGrid);
        view->show();
        auto controller = makeRef<Controller>(VKGVMode::Photos, 4, view.get(), &model);
        controller->open();
        controller->scrollbar()->setValue(2000);

        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        controller->setCellStyle(style.get());
        // Held beyond the controller's life on purpose: at the end the context must answer null
        // instead of pointing to a controller that is gone.
        const VXRef context(controller->renderContext());
        QList<QPointer<BrowserItem>> cells;
        for (BrowserItem* cell : controller->allCells()) {
            QCOMPARE(cell->cellStyle(), style.get());
            cells.append(cell);
        }

        if (viewGoesFirst) {
            // Leaves a rebuild pending while the view is destroyed; processing events then shows
            // that it no longer runs and that the timers are gone.
            controller->scheduleReinitGrid();
            view.reset();
            QCoreApplication::processEvents();
            QVERIFY(controller->findChildren<QTimer*>().isEmpty());
        }
        controller.reset();
        QVERIFY(std::ranges::all_of(cells, &QPointer<BrowserItem>::isNull));
        // Only the reference held here is left, so both the controller and its cells have let go
        // of the style.
        QCOMPARE(style->RefCount(), 1);
        QVERIFY(!context->browserController());
    }

    void dumpsItsWayBack()
    {
        Browser browser;
        browser.controller.mDescendedContainers.append(browser.model.addPhotoFolder(1));
        browser.controller.setLogLevel(1);
        // Each pattern is announced before the dump and has to be matched by a line of it, or Qt
        // Test fails. They are anchored at the start only, so the rest of a line may vary.
        for (const char* line : {"mIsPresetMode +: +false", "mContainerKey +: .*\\(Empty\\)", "mTopOpenContainer",
                                 "mDescendedContainers # : +1", "mDescendedContainers +: .*/folder0\"",
                                 "map_DescendedChildByParent # : +0"})
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^VKBC Page\\.") + line));
        browser.controller.dump();
    }
};

} // namespace

VX_TEST_SUITE(ControllerTest)
#include "ControllerTest.moc"
