/*
 * Drives a preset browser controller in a shown window and checks what a user or host would
 * notice: the keys listed, the open category and the way back from it, the selection, and the
 * signals sent. A test typically fills a model first, either a store behind an adapter or an
 * in-memory catalogue, then puts a Grid on it and attaches spies, so that they count just the
 * steps that follow. Reactions that pass through timers, threads or the event loop are awaited
 * with the QTRY macros; the others are compared at once.
 */
#include "../kvr/PresetCatalogue.h"

#include <support/PhotoFolder.h>
#include <support/PresetStore.h>
#include <support/Suite.h>
#include <support/TestBrowser.h>

#include <vxcore/edits/VXCoreStackCtrlr.h>
#include <vxcore/edits/VXCoreStackItem.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidgetBase.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <thread>

// The data-driven tests pass these types through QVariant columns. The macro specialises a Qt
// template, so it has to stand at global scope, ahead of the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<VXNDServiceMsg>)
Q_DECLARE_METATYPE(std::optional<float>)

namespace {

/// What the tests need of the protected interface.
class Controller : public VeskPresetBrowserController
{
public:
    using VeskPresetBrowserController::clickTimerSlot;
    using VeskPresetBrowserController::map_DescendedChildByParent;
    using VeskPresetBrowserController::mClickTimer;
    using VeskPresetBrowserController::mContainerKey;
    using VeskPresetBrowserController::mDescendedContainers;
    using VeskPresetBrowserController::message;
    using VeskPresetBrowserController::mSelection;
    using VeskPresetBrowserController::VeskPresetBrowserController;
};

/// A grid of presets in a window, over any model.
struct Grid
{
    // Activates the controller and makes its view current before the window is shown. The fixed
    // size matters to the tests on scrolling and on presets in view: 60 presets must overflow it
    // by more than 100 scroll steps, and 40 must not all fit.
    explicit Grid(VeskBrowserModel* inModel, bool inFadeSlider = false)
        : controller(3, &view, inModel, inFadeSlider, nullptr)
    {
        view.setGridMode(GridMode::VerticalGrid);
        view.resize(420, 300);
        controller.activate();
        controller.makeViewCurrent();
        view.show();
    }

    // Opens a category and runs the event loop until the expected number of entries is listed.
    // Subcategories count as well as presets: a category with one subcategory and three presets
    // needs 4. A failed check returns from this helper alone, so the calling test carries on.
    void open(const VXExploreKey& inCategory, size_t inCount)
    {
        controller.openCategory(inCategory);
        QVERIFY(QTest::qWaitFor([&] { return controller.sortedKeys().size() == inCount; }));
    }

    QPoint centreOf(const VXExploreKey& inKey) { return Test::centreOf(controller.getBrowserItemByID(inKey)); }

    // Declared before the controller, which receives its address during construction. Members are
    // destroyed in reverse order, so the view also outlives the controller.
    VeskGraphicsView view;
    Controller controller;
};

// The store hands out identifiers as strings while the controller works with keys; this conversion
// lets a test compare the two.
VXExploreKey keyOf(const std::string& inUuid)
{
    return VXNDModelAdapter::uuidToKey(inUuid);
}

/// Lets the tests see which presets have been rendered.
class Adapter : public VXNDModelAdapter
{
public:
    Adapter()
        : VXNDModelAdapter(nullptr)
    {
    }

    using VXNDModelAdapter::checkCache;
};

/// Categories are listed only for a plug-in that the browser shows.
const std::vector<std::string> kShown{VXNDService::kVXRUXPluginIDTamberly};

/// An edit view over a stack whose blending options start at an opacity; counts the updates it is asked for.
class PreviewView : public VXCoreViewController
{
public:
    // Builds root, group, bundle and blending item, nested in that order. Without an opacity the
    // blending item is still created but stays out of the bundle, so the stack has no blending
    // options while the opacity accessor keeps working. With inThroughLayer the document targets a
    // layer controller wrapped around the photo's stack, and photoStack still refers to the inner
    // one, where changes are counted.
    explicit PreviewView(std::optional<float> inOpacity, bool inThroughLayer = false)
    {
        auto root = makeRef<VXCoreStackItem>("root");
        auto group = makeRef<VXCoreStackItem>("overall", TQModel::kGroupOverallSettings);
        auto bundle = makeRef<VXCoreStackBundle>("settings", TQModel::kBundleOverallSettings);
        blending = makeRef<VXCoreStackItem>("VXCoreFilterBlendingOptions");
        if (inOpacity) {
            blending->setParamFloat("BlendingOptionsOpacity", *inOpacity);
            bundle->addChild(blending.get());
        }
        group->addChild(bundle.get());
        root->addChild(group.get());
        photoStack = makeRef<VXCoreStackCtrlr>(root.get());
        auto document = makeRef<VXCoreStackDocCtrlr>();
        if (inThroughLayer)
            document->setTargetStackCtrlr(makeRef<VXCoreStackCtrlrLayer>(photoStack.get()).get());
        else
            document->setTargetStackCtrlr(photoStack.get());
        setDataProvider(document.get());
    }

    // Counts the request and does not call the base class, so no rendering is started from here.
    void updateView(const VXCoreViewUpdateInfo&) override { ++updates; }

    // Reads the item itself, not a copy, so it shows a change as soon as the controller has made
    // it. The fallback of -1 lies outside the range of real opacities.
    float opacity() const { return blending->paramFloat("BlendingOptionsOpacity", -1); }

    VXRef<VXCoreStackItem> blending;
    VXRef<VXCoreStackCtrlr> photoStack;
    int updates = 0;
};

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills the
// table for its namesake, which then runs once per row.
class PresetBrowserControllerTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void searchShowsEachMatchOfEveryNestedCategoryOnceInNameOrder()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks", {}, kShown);
        const std::string warm = store.addCategory("Warm", looks, kShown);
        const std::string deep = store.addCategory("Deep", warm, kShown);
        const std::string other = store.addCategory("Other", {}, kShown);
        // The three hits sit at different depths and differ in case, and one has the term at its
        // end. Film-less matches by name too, but it belongs to no category and is missing from
        // the expected result.
        const std::vector<std::string> hits{store.addPreset("Film 10", deep), store.addPreset("film 9", other),
                                            store.addPreset("Old FILM", warm)};
        store.addPreset("Plain", looks);
        store.addPreset("Film-less", {});

        VXNDModelAdapter adapter(nullptr);
        Grid grid(&adapter);
        QSignalSpy results(&grid.controller, &VeskPresetBrowserController::newSearchResultsAvailableSignal);

        // The two terms differ by a trailing space alone. Together with the single performSearch
        // they must lead to one results signal, not two.
        grid.controller.searchFor("fIlM ");
        grid.controller.searchFor("fIlM");
        QCOMPARE(grid.controller.performSearch(), kVXSuccess);
        // Natural order: 9 before 10.
        QCOMPARE(grid.controller.sortedKeys(), (std::vector{keyOf(hits[1]), keyOf(hits[0]), keyOf(hits[2])}));
        QCOMPARE(grid.controller.getMultiSearchResultKeys()->gridKeysCount(), 3);
        QCOMPARE(results.count(), 1);
        QVERIFY(!grid.view.showNoResultsMessage());

        // What the store says has changed is searched anew.
        const std::string added = store.addPreset("Film 8", looks);
        QTRY_COMPARE(grid.controller.sortedKeys().size(), size_t(4));
        QCOMPARE(grid.controller.sortedKeys().front(), keyOf(added));

        grid.controller.searchFor("nothing like it");
        QCOMPARE(grid.controller.performSearch(), kVXSuccess);
        QVERIFY(grid.controller.sortedKeys().empty());
        QVERIFY(grid.view.showNoResultsMessage());
    }

    void clearingTheSearchReturnsToTheScrollPositionItStartedFrom()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks", {}, kShown);
        for (int index = 0; index < 60; ++index)
            store.addPreset(QString("Look %1").arg(index), looks);
        VXNDModelAdapter adapter(nullptr);
        Grid grid(&adapter);
        grid.open(keyOf(looks), 60);
        QScrollBar* bar = grid.controller.scrollbar();
        QVERIFY(bar->maximum() > 100);
        // This is the position to come back to. It has to be set before the first search, because
        // that is when the controller remembers it.
        bar->setValue(100);

        grid.controller.searchFor("look");
        QCOMPARE(grid.controller.performSearch(), kVXSuccess);
        // Scrolling within search results must not replace the remembered position: the narrower
        // search below goes to 0, and clearing the term still returns to 100, not to 50.
        bar->setValue(50);
        grid.controller.searchFor("look 5");
        QCOMPARE(grid.controller.performSearch(), kVXSuccess);
        // Of Look 0 to Look 59, the term matches Look 5 and Look 50 to Look 59, which makes 11.
        QCOMPARE(grid.controller.sortedKeys().size(), size_t(11));
        QCOMPARE(bar->value(), 0);

        grid.controller.searchFor("");
        grid.controller.performSearch();
        QTRY_COMPARE(grid.controller.sortedKeys().size(), size_t(60));
        QCOMPARE(bar->value(), 100);
    }

    void storeMessagesAreHandledOnTheGuiThread()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks", {}, kShown);
        const std::string film = store.addPreset("Film", looks);
        const std::string dusk = store.addPreset("Dusk", looks);
        VXNDModelAdapter adapter(nullptr);
        Grid grid(&adapter);
        grid.open(keyOf(looks), 2);
        grid.controller.setBrowserItemSelectedForModelNoEmit(keyOf(film), kVXMostSelected);
        QCOMPARE(grid.controller.getCurrentItemKey(), keyOf(film));

        std::vector<QThread*> threads;
        // A direct connection runs the lambda in whichever thread emits the signal. The default
        // kind would queue it to the controller's own thread, and the comparison below would then
        // pass no matter where the signal came from.
        connect(
            &grid.controller, &VeskBrowserController::updateForModelChangesSignal, &grid.controller,
            [&] { threads.push_back(QThread::currentThread()); }, Qt::DirectConnection);
        // The deletion runs on a worker thread that has ended before the checks start. The
        // controller's reaction still has to go through this thread's event loop, which
        // QTRY_COMPARE keeps running.
        std::thread([&] { QCOMPARE(store.service().deletePreset(film, "test"), kVXSuccess); }).join();

        QTRY_COMPARE(grid.controller.sortedKeys(), std::vector{keyOf(dusk)});
        QVERIFY(!grid.controller.getCurrentItemKey().isValid());
        QVERIFY(!threads.empty());
        for (QThread* thread : threads)
            QCOMPARE(thread, qApp->thread());
    }

    void eachBatchOfMessagesAsksForOneReactionOfEachKind_data()
    {
        QTest::addColumn<std::vector<VXNDServiceMsg>>("batch");
        QTest::addColumn<int>("rebuilds");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<int>("categoryChanges");
        QTest::addColumn<bool>("selectionCleared");

        // A hundred messages about nine presets. Indexes divisible by 3 are changes and name p0,
        // p3 or p6, since the index is taken modulo 9; the others are removals. Repeats collapse,
        // so three presets are reloaded, and all removals together ask for one rebuild. The
        // selected preset is not among them and stays selected.
        std::vector<VXNDServiceMsg> burst;
        for (int index = 0; index < 100; ++index)
            burst.push_back({index % 3 == 0 ? VXNDServiceMsg::kPresetChanged : VXNDServiceMsg::kPresetRemoved,
                             "p" + std::to_string(index % 9)});
        QTest::newRow("burst") << burst << 1 << 3 << 0 << false;
        // Code 206 counts only when it names the category on display, which is looks in this
        // table; a repeat of it in the same batch adds no second rebuild.
        QTest::newRow("members of another category")
            << std::vector<VXNDServiceMsg>{{206, "elsewhere"}} << 0 << 0 << 0 << false;
        QTest::newRow("members of the shown category")
            << std::vector<VXNDServiceMsg>{{206, "looks"}, {206, "looks"}} << 1 << 0 << 0 << false;
        QTest::newRow("the selected preset removed")
            << std::vector<VXNDServiceMsg>{{204, "film"}} << 1 << 0 << 0 << true;
        // Codes 205 and 207 share a single signal. Code 999 has no effect, although it names the
        // selected preset.
        QTest::newRow("categories") << std::vector<VXNDServiceMsg>{{205, "looks"}, {207, ""}, {999, "film"}} << 0 << 0
                                    << 1 << false;
    }

    void eachBatchOfMessagesAsksForOneReactionOfEachKind()
    {
        QFETCH(std::vector<VXNDServiceMsg>, batch);
        QFETCH(int, rebuilds);
        QFETCH(int, reloads);
        QFETCH(int, categoryChanges);
        QFETCH(bool, selectionCleared);

        Test::PresetCatalogue catalogue;
        Grid grid(&catalogue);
        // Sets the open category directly, without loading anything, so the spies below see no
        // signals but those caused by the batch.
        grid.controller.mContainerKey = keyOf("looks");
        grid.controller.setBrowserItemSelectedForModelNoEmit(keyOf("film"), kVXMostSelected);
        QSignalSpy rebuild(&grid.controller, &VeskBrowserController::updateForModelChangesSignal);
        QSignalSpy reload(&grid.controller, &VeskPresetBrowserController::reloadPreset);
        QSignalSpy categories(&grid.controller, &VeskPresetBrowserController::modelCategoriesChangedSignal);

        // Calling the handler directly keeps threads and the event loop out of it, so the signals
        // can be counted as soon as it returns.
        grid.controller.message(batch);
        QCOMPARE(rebuild.count(), rebuilds);
        QCOMPARE(reload.count(), reloads);
        QCOMPARE(categories.count(), categoryChanges);
        QCOMPARE(grid.controller.getCurrentItemKey().isValid(), !selectionCleared);
    }

    void keysOpenCategoriesGoBackAndAreAlwaysReported()
    {
        Test::PresetCatalogue catalogue;
        const VXExploreKey looks = catalogue.addCategory("Looks");
        const VXExploreKey warm = catalogue.addCategory("Warm", looks);
        const VXExploreKey film = catalogue.addPreset("Film", looks);
        Grid grid(&catalogue);
        grid.open(looks, 2);
        QList<int> pressed;
        QList<int> released;
        // Makes a slot that appends to the given list. QTest sends separate events for the Control
        // key when a click carries that modifier, and they are left out so that both lists hold
        // just the keys under test.
        const auto record = [](QList<int>& outKeys) {
            return [&outKeys](QKeyEvent* inEvent) {
                if (inEvent->key() != Qt::Key_Control)
                    outKeys << inEvent->key();
            };
        };
        connect(&grid.controller, &VeskPresetBrowserController::KeyPressed, &grid.controller, record(pressed));
        connect(&grid.controller, &VeskPresetBrowserController::KeyReleased, &grid.controller, record(released));
        QSignalSpy back(&grid.controller, &VeskPresetBrowserController::viewBackSignal);
        QSignalSpy backButton(&grid.controller, &VeskBrowserController::setBackButtonStateSignal);
        QSignalSpy activated(&grid.controller, &VeskBrowserController::activateItemSignal);

        // Return on a preset does nothing.
        grid.controller.setBrowserItemSelectedForModelNoEmit(film, kVXMostSelected);
        QTest::keyClick(&grid.view, Qt::Key_Return);
        QCOMPARE(grid.controller.getCurrentContainer(), looks);
        QCOMPARE(activated.count(), 0);

        // Ctrl+Up asks the host to go back, and leaves the selection where it is.
        QTest::keyClick(&grid.view, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(back.count(), 1);
        QCOMPARE(grid.controller.lastSelectedKey(), film);

        // The preset is still selected from the steps above and has to go first, so that Return
        // finds the category as the only selected item.
        grid.controller.clearSelectedBrowseItems(false);
        grid.controller.setBrowserItemSelectedForModelNoEmit(warm, kVXMostSelected);
        QTest::keyClick(&grid.view, Qt::Key_Return);
        QCOMPARE(grid.controller.getCurrentContainer(), warm);
        // Opening by keyboard extends the way back just as a click does, drops the selection, and
        // updates the back button once.
        QCOMPARE(grid.controller.mDescendedContainers.last(), warm);
        QVERIFY(!grid.controller.getCurrentItemKey().isValid());
        QCOMPARE(backButton.count(), 1);

        // Return on the preset and Ctrl+Up are reported as well, although neither opened anything:
        // handling a key, or ignoring it, does not keep it from the host.
        const QList<int> keys{Qt::Key_Return, Qt::Key_Up, Qt::Key_Return};
        QCOMPARE(pressed, keys);
        QCOMPARE(released, keys);
    }

    void clicksWaitLongerOnPresetsAndADoubleClickOpensTheSelectedOnes()
    {
        Test::PresetCatalogue catalogue;
        const VXExploreKey looks = catalogue.addCategory("Looks");
        const VXExploreKey warm = catalogue.addCategory("Warm", looks);
        std::vector<VXExploreKey> presets;
        for (const char* name : {"Alpine", "Coast", "Dusk"})
            presets.push_back(catalogue.addPreset(name, looks));
        Grid grid(&catalogue);
        grid.open(looks, 4);
        QSignalSpy activated(&grid.controller, &VeskBrowserController::activateItemSignal);
        QSignalSpy preview(&grid.controller, &VeskBrowserController::doubleClickPreviewSignal);
        QSignalSpy multiple(&grid.controller, &VeskBrowserController::openMultipleSelectedSignal);

        QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, {}, grid.centreOf(presets[0]));
        // A click on a preset is held back for 500 ms and one on a category for 400 ms, as checked
        // further down. The item is activated only when the timer runs out, hence the wait after
        // it.
        QCOMPARE(grid.controller.mClickTimer.get()->interval(), 500);
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<VXExploreKey>(), presets[0]);

        // The second press of a double click, on the selection as it stands.
        Q_EMIT grid.view.doubleClickedItemPos(grid.centreOf(presets[0]));
        QTRY_COMPARE(preview.count(), 1);
        QCOMPARE(multiple.count(), 0);

        // The grid's own selection holds one key; a host may give it one that holds more.
        const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
        grid.controller.mSelection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrivate, 0}));
        for (const VXExploreKey& key : presets)
            grid.controller.setBrowserItemSelectedForModelNoEmit(key, kVXSelected);
        // With three presets selected, a double click on one of them opens all three through the
        // signal for multiple items, and the preview count stays at 1.
        Q_EMIT grid.view.doubleClickedItemPos(grid.centreOf(presets[1]));
        QTRY_COMPARE(multiple.count(), 1);
        QCOMPARE(multiple.at(0).at(0).value<std::vector<VXExploreKey>>().size(), size_t(3));
        QCOMPARE(preview.count(), 1);

        // The replaced selection still holds three presets; without clearing it, the click on the
        // category would start from them.
        grid.controller.clearSelectedBrowseItems(false);
        QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, {}, grid.centreOf(warm));
        QCOMPARE(grid.controller.mClickTimer.get()->interval(), 400);
        QTRY_COMPARE(grid.controller.getCurrentContainer(), warm);
        // Compares the last two steps alone, so the check does not depend on what the history
        // holds before them.
        QCOMPARE(grid.controller.mDescendedContainers.mid(grid.controller.mDescendedContainers.size() - 2),
                 (QList{looks, warm}));
    }

    void downMovesARowAndAppliesThePresetItLandsOn()
    {
        Test::PresetCatalogue catalogue;
        const VXExploreKey looks = catalogue.addCategory("Looks");
        std::vector<VXExploreKey> presets;
        for (const char* name : {"A", "B", "C", "D", "E"})
            presets.push_back(catalogue.addPreset(name, looks));
        Grid grid(&catalogue);
        grid.open(looks, 5);
        QSignalSpy activated(&grid.controller, &VeskBrowserController::activateItemSignal);

        // Three columns: B lies above E; from E, on the last row, Down goes nowhere.
        grid.controller.setBrowserItemSelectedForModelNoEmit(presets[1], kVXMostSelected);
        QTest::keyClick(&grid.view, Qt::Key_Down);
        QCOMPARE(grid.controller.mostSelectedKey(), presets[4]);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<VXExploreKey>(), presets[4]);
        QTest::keyClick(&grid.view, Qt::Key_Down);
        QCOMPARE(grid.controller.mostSelectedKey(), presets[4]);
        QCOMPARE(activated.count(), 1);
    }

    void aCategoryClickedWithControlHeldOpensWithoutShowingIt()
    {
        Test::PresetCatalogue catalogue;
        const VXExploreKey looks = catalogue.addCategory("Looks");
        const VXExploreKey warm = catalogue.addCategory("Warm", looks);
        catalogue.addPreset("Film", looks);
        catalogue.addPreset("Dusk", warm);
        Grid grid(&catalogue);
        grid.open(looks, 2);
        const std::vector<VXExploreKey> shown = grid.controller.sortedKeys();
        QSignalSpy opened(&grid.controller, &VeskBrowserController::activateContainerSignal);

        grid.controller.setBrowserItemSelectedForModelNoEmit(warm, kVXMostSelected);
        QTest::keyPress(&grid.view, Qt::Key_Control, Qt::ControlModifier);
        // Stands in for the click timer running out. It has to be called between the press and the
        // release, so that the controller finds Control held.
        grid.controller.clickTimerSlot();
        QTest::keyRelease(&grid.view, Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(grid.controller.getCurrentContainer(), warm);
        QCOMPARE(grid.controller.mDescendedContainers.last(), warm);
        QVERIFY(grid.controller.selectionKeys().empty());
        // The container and the way back have moved on to the new category, while the grid still
        // lists the entries of the old one and no container signal was sent. This is left for the
        // host to act on.
        QCOMPARE(grid.controller.sortedKeys(), shown);
        QCOMPARE(opened.count(), 0);
    }

    void oneStepBackLeavesACategoryOpenedFromAnother()
    {
        Test::PresetCatalogue catalogue;
        const VXExploreKey looks = catalogue.addCategory("Looks");
        const VXExploreKey warm = catalogue.addCategory("Warm", looks);
        const VXExploreKey deep = catalogue.addCategory("Deep", warm);
        catalogue.addPreset("Film", deep);
        Grid grid(&catalogue);
        // Each of these categories holds exactly one entry: the next category, or the preset in
        // the last one.
        grid.open(looks, 1);
        grid.open(warm, 1);
        grid.open(deep, 1);
        // The root opens the history although the test never opened it, so there is one more step
        // back than there were categories entered by hand.
        QCOMPARE(grid.controller.mDescendedContainers, (QList{catalogue.rootKey(), looks, warm, deep}));
        // Coming back, the category one came from is the one scrolled into view.
        QCOMPARE(grid.controller.map_DescendedChildByParent[looks], warm);
        QCOMPARE(grid.controller.map_DescendedChildByParent[warm], deep);

        for (const VXExploreKey& back : {warm, looks}) {
            grid.controller.browserBackClick();
            QCOMPARE(grid.controller.getCurrentContainer(), back);
        }
        // Opening the category that is shown adds no step.
        grid.controller.openCategory(looks);
        grid.controller.browserBackClick();
        QCOMPARE(grid.controller.getCurrentContainer(), catalogue.rootKey());
    }

    void enteringACategoryRebuildsTheWayBackThroughItsAncestors()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks", {}, kShown);
        const std::string warm = store.addCategory("Warm", looks, kShown);
        const std::string deep = store.addCategory("Deep", warm, kShown);
        VXNDModelAdapter adapter(nullptr);
        Grid grid(&adapter);

        // Jumps straight to the innermost category. The steps in between were never opened, so the
        // history can come only from the parents that the model knows.
        QVERIFY(grid.controller.enterPresetCategory(keyOf(deep)));
        QCOMPARE(grid.controller.getCurrentContainer(), keyOf(deep));
        QCOMPARE(grid.controller.mDescendedContainers,
                 (QList{adapter.rootKey(), keyOf(looks), keyOf(warm), keyOf(deep)}));

        // An unknown category is refused, and the one on display stays open.
        QVERIFY(!grid.controller.enterPresetCategory(keyOf("no such category")));
        QCOMPARE(grid.controller.getCurrentContainer(), keyOf(deep));
    }

    void fadeSliderChangesTheStackLiveAndReportsOneUndoOnRelease()
    {
        Test::PresetCatalogue catalogue;
        Grid grid(&catalogue, true);
        auto* slider = grid.controller.masterOpacitySlider();
        QVERIFY(slider);
        QVERIFY(slider->isHidden());
        QCOMPARE(slider->labelText(), "Fade");

        PreviewView preview(0.4f);
        grid.controller.setPreviewController(&preview);
        // A negative argument asks for the opacity found in the stack, 0.4 here. That value also
        // becomes the starting point of the next undo.
        QCOMPARE(grid.controller.initMasterOpacity(-1), 0.4f);
        QSignalSpy undo(&grid.controller, &VeskPresetBrowserController::newMasterOpacityUndoSignal);

        // Moving the slider to 55 writes 0.55 to the stack and asks for one update, but reports no
        // undo while the move lasts.
        Q_EMIT slider->valueChanging(55);
        QCOMPARE(preview.opacity(), 0.55f);
        QCOMPARE(preview.updates, 1);
        QCOMPARE(preview.photoStack->changeCount(), 1);
        QCOMPARE(undo.count(), 0);

        // The first release reports the whole move from 0.4 to 0.55. The second one ends at the
        // same value, so it has nothing to report.
        Q_EMIT slider->valueChanged(55);
        Q_EMIT slider->valueChanged(55);
        QCOMPARE(undo.count(), 1);
        QCOMPARE(undo.at(0).at(0).toFloat(), 0.4f);
        QCOMPARE(undo.at(0).at(1).toFloat(), 0.55f);
    }

    void initMasterOpacity_data()
    {
        QTest::addColumn<std::optional<float>>("stackOpacity");
        QTest::addColumn<bool>("throughLayer");
        QTest::addColumn<float>("asked");
        QTest::addColumn<float>("result");
        // Without blending options the result is -1, even though 0.3 was asked for. In the next
        // rows an opacity of 0 or more wins over the stack's own value, and -1 falls back to it.
        QTest::newRow("no blending options") << std::optional<float>() << false << 0.3f << -1.0f;
        QTest::newRow("asked for") << std::optional(0.8f) << false << 0.3f << 0.3f;
        QTest::newRow("present") << std::optional(0.8f) << false << -1.0f << 0.8f;
        QTest::newRow("a layer's stack edits the photo's") << std::optional(0.6f) << true << -1.0f << 0.6f;
    }

    void initMasterOpacity()
    {
        QFETCH(std::optional<float>, stackOpacity);
        QFETCH(bool, throughLayer);
        QFETCH(float, asked);
        QFETCH(float, result);
        Test::PresetCatalogue catalogue;
        Grid grid(&catalogue);
        PreviewView preview(stackOpacity, throughLayer);
        grid.controller.setPreviewController(&preview);
        QCOMPARE(grid.controller.initMasterOpacity(asked), result);

        // The stored value is where the next undo starts from.
        QSignalSpy undo(&grid.controller, &VeskPresetBrowserController::newMasterOpacityUndoSignal);
        // 90 stands for 0.9, which differs from every result in the table, so each row yields an
        // undo. Its old value must equal what initMasterOpacity returned, including the -1 of the
        // first row.
        grid.controller.onMasterOpacityChanged(90);
        QCOMPARE(undo.at(0).at(0).toFloat(), result);
    }

    void eachPresetGridSelectsApartFromPlainGridsAfterANewModel()
    {
        Test::PresetCatalogue first;
        Test::PresetCatalogue second;
        const VXExploreKey shared = second.addPreset("Film", second.addCategory("Looks"));
        Test::Browser<> plain;
        plain.controller.setModel(&plain.model, false, {});
        Grid grid(&first);
        QVERIFY(grid.controller.setModel(&second, false, {}));

        const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
        // Asking the factory with the same type and the second model's ID must yield the very
        // object the grid uses, which is why pointers are compared. It also shows that the
        // selection follows the model set last, not the one the grid was built with.
        const auto own = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypeSingle, 0, second.getID()}));
        QCOMPARE(grid.controller.getSelection(), own.get());
        QVERIFY(grid.controller.getSelection() != plain.controller.getSelection());

        grid.controller.setBrowserItemSelectedForModelNoEmit(shared, kVXMostSelected);
        QVERIFY(plain.controller.selectionKeys().empty());
    }

    void aMissingOrForeignModelLeavesThePhotoAndTheSliderAlone()
    {
        VeskGraphicsView view;
        // With no model at all, the queries must answer with empty results, and initMasterOpacity
        // must return -1 whatever opacity is asked for.
        VeskPresetBrowserController bare(3, &view, nullptr, false, nullptr);
        QVERIFY(!bare.masterOpacitySlider());
        QVERIFY(bare.getSortedTopLevelContainersList().empty());
        QVERIFY(!bare.photoPreviewParams());
        QCOMPARE(bare.initMasterOpacity(0.5f), -1.0f);
        QVERIFY(!bare.enterPresetCategory(keyOf("c0")));

        Test::PresetCatalogue catalogue;
        Grid grid(&catalogue);
        QSignalSpy cleared(&grid.controller, &VeskPresetBrowserController::clearSearchSignal);
        // On a grid over the adapter the same call brings up the no-photo message, as the last
        // test shows. Over this catalogue it changes nothing.
        grid.controller.setPhotoThumbnail(VXQtPath(), nullptr, false);
        QVERIFY(!grid.view.showNoNoSelectionMessage());
        QCOMPARE(cleared.count(), 0);
    }

    void aPhotoFileIsRenderedFirstAndThenThePresetsInView()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath photo = folder.addPhoto("photo.png", Qt::darkCyan, {120, 80});
        services.scan(photo);
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks", {}, kShown);
        // Two-digit numbers, Look 00 to Look 39, make the order of names equal to the order of
        // creation.
        for (int index = 0; index < 40; ++index)
            store.addPreset(QString("Look %1").arg(index, 2, 10, QChar('0')), looks);
        Adapter adapter;
        Grid grid(&adapter);
        grid.open(keyOf(looks), 40);

        // Without a photo there is nothing to show presets on.
        QVERIFY(grid.controller.visibleKeys().empty());
        grid.controller.setPhotoThumbnail(photo, nullptr, true);
        QTRY_VERIFY(!grid.controller.visibleKeys().empty());
        // Takes the visible keys once, so that the wait below checks a fixed set while rendering
        // goes on.
        const std::vector<VXExploreKey> shown = grid.controller.visibleKeys();
        QVERIFY(shown.size() < 40);
        QTRY_VERIFY(
            std::ranges::all_of(shown, [&](const VXExploreKey& inKey) { return !adapter.checkCache(inKey).isNull(); }));
        // The last preset in order lies below the visible part, so finding no picture for it shows
        // that those in view are rendered first.
        QVERIFY(adapter.checkCache(grid.controller.sortedKeys().back()).isNull());
    }

    void aPhotoChangeShowsOrHidesTheNoPhotoMessage()
    {
        Test::PresetStore store;
        VXNDModelAdapter adapter(nullptr);
        Grid grid(&adapter);
        QSignalSpy cleared(&grid.controller, &VeskPresetBrowserController::clearSearchSignal);

        // An empty path means that there is no photo: the message appears, and the search is left
        // as it was.
        grid.controller.setPhotoThumbnail(VXQtPath(), nullptr, false);
        QVERIFY(grid.view.showNoNoSelectionMessage());
        QCOMPARE(cleared.count(), 0);

        grid.controller.setPhotoThumbnail(QString("photo-1"), nullptr, false);
        QVERIFY(!grid.view.showNoNoSelectionMessage());
        QCOMPARE(cleared.count(), 1);

        // From another thread the whole change is carried over to the GUI thread.
        QThread* clearedOn = nullptr;
        connect(
            &grid.controller, &VeskPresetBrowserController::clearSearchSignal, &grid.controller,
            [&] { clearedOn = QThread::currentThread(); }, Qt::DirectConnection);
        // The worker passes a raw pointer and ends before the change is carried out. This
        // reference lives to the end of the test, so the parameters remain valid until the event
        // loop gets to them.
        auto params = makeRef<VeskBrowserPreviewParams>();
        std::thread([&] { grid.controller.setPhotoThumbnail(params.get(), false); }).join();
        QTRY_COMPARE(clearedOn, qApp->thread());
        QVERIFY(adapter.photoPreviewParams());
    }
};

} // namespace

VX_TEST_SUITE(PresetBrowserControllerTest)
#include "PresetBrowserControllerTest.moc"
