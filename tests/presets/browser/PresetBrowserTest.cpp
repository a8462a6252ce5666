/*
 * Drives the preset browser over two kinds of model, the preset adapter on a filled store and a
 * catalogue of another kind, and checks what the grid, the stacked views and the host's signals
 * then report. The scene types at the top build a ready browser; the tests act on it through
 * widgets, signals and public calls. Store changes, searches and renders arrive through the event
 * loop, so many checks wait instead of comparing at once. Menus and dialogs run while the call
 * that opened them is still waiting, so a test sets up its MenuScript or ModalScript before that
 * call.
 */
#include "../kvr/PresetCatalogue.h"

#include "PresetBrowserScene.h"
#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/PhotoFolder.h>
#include <support/Pixels.h>

#include <support/PresetStore.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/presets/quicklook/VeskBrowserPreviewDialog.h>
#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace {

using Group = VeskGroupButtonsWidget::GroupButton;

/// What the store holds for the tests: "Looks" with three presets and "Favorites" with one.
struct StoreContents
{
    // Members are initialised in the order of their declaration, so "Looks" enters the store
    // before "Favorites", and the presets follow when both categories exist.
    explicit StoreContents(Test::PresetStore& ioStore)
        : looks(ioStore.addCategory("Looks"))
        , favorites(ioStore.addCategory("Favorites"))
    {
        for (const char* name : {"Film", "Fade", "Warm"})
            presets.push_back(ioStore.addPreset(name, looks));
        presets.push_back(ioStore.addPreset("Noir", favorites));
    }

    std::string looks, favorites;
    // In the order of adding: 0 is "Film", 1 "Fade", 2 "Warm" and 3 "Noir". Tests pick presets by
    // these indices, so a new one belongs at the end.
    std::vector<std::string> presets;
};

/// The store, filled, and a browser over it.
struct StoreBrowser : Test::PresetStore, StoreContents, Test::BrowserOverStore
{
    // The bases are built from left to right: the store, its contents, then the browser over it,
    // and they are destroyed in reverse, so the browser goes before the store. The cast is needed
    // because this object is a StoreContents too: passed as it is, it would fit the copy
    // constructor just as well, and the call would be ambiguous.
    StoreBrowser()
        : StoreContents(static_cast<Test::PresetStore&>(*this))
    {
    }
};

/// A browser over a model of another kind than the preset adapter.
struct CatalogueBrowser
{
    // Declared before the browser, which keeps only a pointer to it, so the catalogue is destroyed
    // after the browser.
    Test::PresetCatalogue catalogue;
    VXExploreKey landscapes;
    std::unique_ptr<VeskPresetBrowser> browser;

    explicit CatalogueBrowser(bool inPresetMode = true)
    {
        // Set before the controller is built over the catalogue, so that the browser never sees
        // the mode change.
        catalogue.mPresetMode = inPresetMode;
        landscapes = catalogue.addCategory("Landscapes");
        for (const char* name : {"Alpine", "Dusk"})
            catalogue.addPreset(name, landscapes);
        browser = std::make_unique<VeskPresetBrowser>();
        // Starts with three columns; toggleCyclesOneTwoThree counts on this.
        browser->setController(new VeskPresetBrowserController(3, browser->view(), &catalogue, false, browser.get()));
        browser->addModel(&catalogue, Group::Presets, false, false, {}, {});
    }

    VeskPresetBrowserController& controller() const { return *browser->controller(); }
};

/// A model that notes which thumbnails the browser asked it to forget.
class ForgettingCatalogue : public Test::PresetCatalogue
{
public:
    explicit ForgettingCatalogue(bool inPresetMode) { mPresetMode = inPresetMode; }

    void removeFromLocalResizedImageCache(const VXExploreKey& inKey) override
    {
        // Noted before the call is passed on, so the catalogue still behaves as it would without
        // the notes.
        forgotten << inKey;
        Test::PresetCatalogue::removeFromLocalResizedImageCache(inKey);
    }

    // A list and not a set, so that a key forgotten twice shows up as two entries.
    QList<VXExploreKey> forgotten;
};

/// The picture of the preset's tile in the grid, above its name band and inside the frames of hover and selection;
/// null when no tile on screen shows the preset.
QImage tilePicture(VeskGraphicsView& inView, const VXExploreKey& inKey)
{
    // The scene holds other items besides tiles; the cast passes over those, and the key then
    // picks the one tile wanted.
    for (QGraphicsItem* item : inView.scene()->items()) {
        const auto* cell = dynamic_cast<BrowserItem*>(item);
        if (!cell || !cell->isVisible() || cell->getCacheKey() != inKey)
            continue;
        const VeskStyleTheme& style = VeskStyleTheme::instance();
        // Cuts off the rounded corners and a further 6 pixels: a corner radius of 4 would give an
        // edge of 10 at the left, top and right. The bottom needs no edge, because the name band
        // is taken off there instead.
        const int edge = int(style.presetBrowserRadius()) + 6;
        QRect picture = inView.mapFromScene(cell->sceneBoundingRect()).boundingRect();
        picture.setBottom(picture.bottom() - int(style.presetBrowserBandHeight()));
        return inView.viewport()->grab(picture.adjusted(edge, edge, -edge, 0)).toImage();
    }
    // Also the answer while the tile is not laid out yet, so a caller polls until the picture is
    // no longer null.
    return {};
}

/// How many of the store's categories the grid draws whole inside its viewport, each with ink on its face.
int drawnCategories(const StoreBrowser& inScene)
{
    const QImage shown = inScene.browser->view()->viewport()->grab().toImage();
    // The view never moves its contents: scene units are the viewport's pixels.
    const QTransform toPixels = QTransform::fromScale(shown.devicePixelRatio(), shown.devicePixelRatio());
    int drawn = 0;
    for (const std::string& category : {inScene.looks, inScene.favorites}) {
        const BrowserItem* cell = inScene.controller().getBrowserItemByID(Test::BrowserOverStore::key(category));
        if (!cell || !cell->isVisible())
            continue;
        // The grabbed image counts device pixels. At a ratio of 2, a cell at (10, 20) of 50 by 40
        // covers (20, 40) and 100 by 80 in the image.
        const QRect area = toPixels.mapRect(cell->sceneBoundingRect()).toRect();
        // A cell cut off by the edge of the viewport does not count, and neither does a blank one:
        // something in its area has to stand out by a contrast of at least 3 from the colour at
        // its centre.
        if (shown.rect().contains(area) && Test::strongestContrast(shown, shown.pixelColor(area.center()), area) >= 3)
            ++drawn;
    }
    return drawn;
}

class PresetBrowserTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aPhotoFileOfTheCatalogueShowsThroughEveryPreset()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        // Two halves far apart, so that a tile tells the photo from a face of one colour.
        QImage pixels(160, 100, QImage::Format_RGB32);
        pixels.fill(QColor(20, 40, 160));
        QPainter(&pixels).fillRect(80, 0, 80, 100, QColor(240, 220, 80));
        const QString photoFile = folder.addImage("photo.png", pixels).text();
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        std::vector<VXExploreKey> presets;
        for (const char* name : {"Film", "Fade", "Warm"})
            presets.push_back(VXNDModelAdapter::uuidToKey(store.addPreset(name, looks)));

        // As the hosting guide puts it together.
        VXExploreKey photoKey;
        VXExploreService::sharedInstance()->scan(VXQtPath(photoFile, false), {}, 0, nullptr, photoKey);
        // Declared after the store and before the browser, so that destruction runs the other way
        // round: the browser first, then the adapter that it was given as a bare pointer, then the
        // store.
        auto adapter = std::make_unique<VXNDModelAdapter>(nullptr);
        adapter->setPhotoThumbnail(VXQtPath(photoFile, false), nullptr, {}, true);
        VeskPresetBrowser browser;
        auto* controller = new VeskPresetBrowserController(2, browser.view(), adapter.get(), true, &browser);
        browser.setController(controller);
        browser.activate();
        browser.addModel(adapter.get(), Group::Presets, false, false, {}, {});

        browser.resize(320, 560);
        QVERIFY(Test::showAndActivate(browser));
        browser.presetBrowserViewController()->openCategory(VXNDModelAdapter::uuidToKey(looks));
        for (const VXExploreKey& preset : presets) {
            // Each preset gets a wait of its own, since tiles are rendered one by one and may
            // first appear without the photo.
            const bool showsPhoto = QTest::qWaitFor([&] {
                const QImage tile = tilePicture(*browser.view(), preset);
                if (tile.isNull())
                    return false;
                // A quarter and three quarters across keep both samples far from the seam in the
                // middle, even if the tile crops or scales the photo.
                const QColor left = tile.pixelColor(tile.width() / 4, tile.height() / 2);
                const QColor right = tile.pixelColor(tile.width() * 3 / 4, tile.height() / 2);
                // In the photo the halves differ by about 70 in lightness: (240 + 80) / 2 = 160 on
                // the right and (160 + 20) / 2 = 90 on the left. Asking for 40 leaves room for
                // scaling and blending, while a tile of one colour gives 0.
                return right.lightness() - left.lightness() > 40;
            });
            QVERIFY2(showsPhoto, qPrintable(adapter->labelForItem(preset, VeskBrowserLabelType::Name)));
        }
    }

    void showsItsCategoriesInANarrowPaneFromTheFirstLayout_data()
    {
        QTest::addColumn<int>("viewWidth");
        for (const int width : {120, 152, 176, 199})
            QTest::addRow("%d", width) << width;
    }

    /// A preset pane is often narrower than a photo grid; its first layout is as good as any later one.
    void showsItsCategoriesInANarrowPaneFromTheFirstLayout()
    {
        QFETCH(int, viewWidth);
        StoreBrowser scene;
        // The pane's margins, left and right.
        const int frame = 24;
        scene.browser->resize(viewWidth + frame, 560);
        QVERIFY(Test::showAndActivate(*scene.browser));
        // Checks the assumed margins first: a browser of 120 + 24 = 144 must leave a viewport of
        // 120. If the margins change, the test fails here and not with a puzzling count of cells.
        QCOMPARE(scene.browser->view()->viewport()->width(), viewWidth);
        QCOMPARE(scene.currentIndex(), VeskPresetBrowserViewController::kCategoryViewIndex);
        QVERIFY(QTest::qWaitFor([&] { return drawnCategories(scene) == 2; }));

        // Wider and back again, the cells follow the view.
        scene.browser->resize(viewWidth + frame + 120, 560);
        QVERIFY(QTest::qWaitFor([&] { return drawnCategories(scene) == 2; }));
        // Back at the first width, the narrow layout is reached from a wider one instead of from
        // nothing, and must show the same cells.
        scene.browser->resize(viewWidth + frame, 560);
        QVERIFY(QTest::qWaitFor([&] { return drawnCategories(scene) == 2; }));
    }

    void firstAddModelOnlyShowsTheControllersModel()
    {
        VeskPresetBrowser browser;
        Test::PresetCatalogue built, second;
        // Without a controller there is nothing to take the model: the call returns false, and the
        // getters still answer, with no items and two columns.
        QVERIFY(!browser.addModel(&built, Group::Presets, false, false, {}, {}));
        QVERIFY(browser.getCurrentItemList().empty());
        QCOMPARE(browser.getColumnMode(), 2);

        auto* controller = new VeskPresetBrowserController(2, browser.view(), &built, false, &browser);
        browser.setController(controller);
        // The first call after a controller is set succeeds but leaves the controller on the model
        // it was built with. Only the next call, with the same arguments, switches to the other
        // model. A host therefore has to give the controller the right model from the start.
        QVERIFY(browser.addModel(&second, Group::Presets, false, false, {}, {}));
        QCOMPARE(controller->model(), &built);
        QVERIFY(browser.addModel(&second, Group::Presets, false, false, {}, {}));
        QCOMPARE(controller->model(), &second);
    }

    void aControllerSetAgainIsFollowedOnce()
    {
        StoreBrowser scene;
        // Adds the names list, whose refills are counted below along with the browser's own
        // signals.
        scene.browser->addCOBStackedContentsView();
        QVERIFY(Test::showAndActivate(*scene.browser));
        scene.views().showView(2);
        QVERIFY(scene.openCategory(scene.looks));
        auto* list = scene.browser->findChild<VeskKVRContentsListWidget*>();
        QVERIFY(list);
        QCOMPARE(scene.currentIndex(), VeskPresetBrowserViewController::kContentsViewIndex);
        // What opening the category left queued is done before counting.
        QCoreApplication::processEvents();

        QSignalSpy previews(scene.browser.get(), &VeskPresetBrowser::singleClickPreviewSignal);
        // Filling the list again resets its model, so each reset stands for one refill.
        QSignalSpy refills(list->model(), &QAbstractItemModel::modelReset);
        const VXExploreKey film = Test::BrowserOverStore::key(scene.presets[0]);
        // A preset chosen in the grid, and the grid rebuilt for the store, which the names list on top follows.
        const auto useGrid = [&](VeskPresetBrowserController& inController) {
            Q_EMIT inController.activateItemSignal(film);
            Q_EMIT inController.updateForModelChangesSignal();
            // Lets a refill that was only queued by the signals run before the counts are
            // compared.
            QCoreApplication::processEvents();
        };
        VeskPresetBrowserController& first = scene.controller();
        // Sets the very controller that is already in place. Were its signals connected a second
        // time, one activation would be reported twice.
        scene.browser->setController(&first);
        useGrid(first);
        QCOMPARE(previews.count(), 1);
        QCOMPARE(refills.count(), 1);

        // Another controller takes the place of the first, in the browser and in its names list.
        auto* second =
            new VeskPresetBrowserController(2, scene.browser->view(), scene.adapter.get(), false, scene.browser.get());
        scene.browser->setController(second);
        // The replaced controller is still used here, so setController has to leave it alive,
        // merely disconnected: its signals no longer move either count.
        useGrid(first);
        QCOMPARE(previews.count(), 1);
        QCOMPARE(refills.count(), 1);
        useGrid(*second);
        // One from each controller: the first counted before it was replaced, the second after.
        QCOMPARE(previews.count(), 2);
        QCOMPARE(refills.count(), 2);
        QCOMPARE(scene.browser->controller(), second);
    }

    void theCategoryTableFollowsANewController()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserController& first = scene.controller();
        auto* second =
            new VeskPresetBrowserController(2, scene.browser->view(), scene.adapter.get(), false, scene.browser.get());
        scene.browser->setController(second);
        scene.browser->addModel(scene.adapter.get(), Group::Presets, false, false, {}, {});
        // The overview in thumbnail view shows the categories as cells of the grid.
        scene.views().showView(2);
        // The waiting lambda both assigns and tests this pointer, so it is set as soon as the new
        // controller has laid out the cell.
        BrowserItem* cell = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (cell = second->getBrowserItemByID(Test::BrowserOverStore::key(scene.looks))); }));
        const QPoint onCell = Test::centreOf(cell);

        Test::MenuScript script;
        // Both controllers report a click on the same point, so a menu can come only from the
        // connection to the one now in place.
        Q_EMIT first.rightClickSignal(onCell);
        QVERIFY(script.menus.isEmpty());
        // The script has no choices and closes the menu by itself. The emit returns only after
        // that, so the menu can be counted without a wait.
        Q_EMIT second->rightClickSignal(onCell);
        QCOMPARE(script.menus.size(), 1);
        QVERIFY(script.menus.first().contains("Rename Category"));
    }

    void aContentsListTheStackRefusesIsNotLeftOnTheBrowser()
    {
        // Before a controller, and outside preset mode, the stack takes no contents list.
        VeskPresetBrowser bare;
        bare.addCOBStackedContentsView();
        CatalogueBrowser photos(false);
        photos.browser->addCOBStackedContentsView();
        photos.browser->addCOBStackedContentsView();
        QVERIFY(bare.findChildren<VeskKVRContentsListWidget*>().isEmpty());
        QVERIFY(photos.browser->findChildren<VeskKVRContentsListWidget*>().isEmpty());

        // Here the stack accepts the list. The second call must not leave another one behind, so
        // exactly one is found.
        CatalogueBrowser presets;
        presets.browser->addCOBStackedContentsView();
        presets.browser->addCOBStackedContentsView();
        QCOMPARE(presets.browser->findChildren<VeskKVRContentsListWidget*>().size(), 1);
    }

    // "columns" is what the grid is then laid out with, "reported" what the signal tells the host.
    // The two differ in one row only: mode 7 falls back to one column but is reported as 7,
    // whereas mode 0 is reported as the 1 that it becomes.
    void columnModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("reported");
        QTest::newRow("none") << 0 << 1 << 1;
        QTest::newRow("one") << 1 << 1 << 1;
        QTest::newRow("two") << 2 << 2 << 2;
        QTest::newRow("three") << 3 << 3 << 3;
        QTest::newRow("out of range") << 7 << 1 << 7;
    }

    void columnModes()
    {
        QFETCH(int, mode);
        QFETCH(int, columns);
        QFETCH(int, reported);
        CatalogueBrowser scene;
        QSignalSpy modes(scene.browser.get(), &VeskPresetBrowser::updateLastBrowserColumnModeSignal);
        scene.browser->setColumnMode(mode, false);
        QCOMPARE(scene.controller().getNumColumns(), columns);
        QCOMPARE(scene.browser->getColumnMode(), columns);
        // Compares the whole recording, so a second emission or a further argument would fail as
        // well.
        QCOMPARE(modes, (QList<QVariantList>{{reported}}));
    }

    void toggleCyclesOneTwoThree()
    {
        CatalogueBrowser scene;
        QList<int> seen;
        // Four steps go round once and one further, so the change from three columns to one is
        // seen at the start and again at the end.
        for (int step = 0; step < 4; ++step) {
            scene.browser->toggleBrowserMode();
            seen << scene.controller().getNumColumns();
        }
        // From the three columns it was built with.
        QCOMPARE(seen, (QList<int>{1, 2, 3, 1}));
    }

    void headerNamesTheOpenCategory()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        QVERIFY(scene.header().isHidden());
        QCOMPARE(scene.currentIndex(), 2);

        // Connected only after the browser is shown, so that changes reported during the start do
        // not count.
        QSignalSpy changes(scene.browser.get(), &VeskPresetBrowser::categoryChanged);
        QVERIFY(scene.openCategory(scene.favorites));
        QVERIFY(scene.header().isVisible());
        // The header shows this category's name translated, so the comparison goes through tr as
        // well.
        QCOMPARE(scene.header().categoryName(), VeskPresetBrowser::tr("Favorites"));
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().first().value<VXExploreKey>(), Test::BrowserOverStore::key(scene.favorites));

        // Back at the top there is no category, so the overview comes up and the header goes.
        changes.clear();
        Q_EMIT scene.header().VeskKVRCategoryHeaderBackButtonPressedSignal();
        QCOMPARE(scene.currentIndex(), 2);
        QVERIFY(scene.header().isHidden());
        // Leaving a category is reported too, with an invalid key in place of a category's.
        QCOMPARE(changes.last().first().value<VXExploreKey>(), VXExploreKey());
    }

    void theHostEntersACategory()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        // A key that the store does not know must leave the overview as it is, not open an empty
        // category.
        scene.browser->enterPresetCategory(0, Test::BrowserOverStore::key("no such category"));
        QCOMPARE(scene.currentIndex(), 2);

        scene.browser->enterPresetCategory(0, Test::BrowserOverStore::key(scene.looks));
        QCOMPARE(scene.currentIndex(), scene.views().contentsViewIndex());
        // The grid sorts by name, so "Fade" comes before "Film" although it was added after it.
        QVERIFY(QTest::qWaitFor([&] { return scene.gridNames() == QStringList{"Fade", "Film", "Warm"}; }));
        QVERIFY(scene.header().isVisible());
        QCOMPARE(scene.header().categoryName(), "Looks");
        // Entering a category selects none of its presets on the user's behalf.
        QVERIFY(scene.browser->selectedPreset().empty());
    }

    void searchSwitchesViewsFromTheSecondCharacter()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        QCOMPARE(scene.currentIndex(), 2);

        QTest::keyClicks(&scene.searchEdit(), "f");
        QCOMPARE(scene.currentIndex(), 2);
        QVERIFY(scene.header().isHidden());

        QTest::keyClicks(&scene.searchEdit(), "a");
        // The view and the header change with the keystroke itself, while the hits come later and
        // need the wait below. Of the four presets only "Fade" contains "fa".
        QCOMPARE(scene.currentIndex(), scene.views().contentsViewIndex());
        QCOMPARE(scene.header().categoryName(), VeskPresetBrowser::tr("Search Results"));
        QVERIFY(QTest::qWaitFor([&] { return scene.controller().sortedKeys().size() == 1; }));

        // Emptying the field brings back the view that the search started from.
        scene.searchEdit().clear();
        QCOMPARE(scene.currentIndex(), 2);
        QVERIFY(scene.controller().getSearchText().isEmpty());
    }

    void eachKeystrokeSearchesOnceWhenTheTypingPauses()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        QVERIFY(scene.openCategory(scene.looks));
        const QStringList category = scene.gridNames();
        // The timer is found by its object name, so renaming it in the controller breaks this
        // test.
        auto* timer = scene.controller().findChild<QTimer*>("mSearchTimer");
        QVERIFY(timer);
        QSignalSpy searches(&scene.controller(), &VeskPresetBrowserController::newSearchResultsAvailableSignal);

        // While a keystroke's search waits for the pause, the grid may show the last hits or nothing, but not the
        // open category under "Search Results", and nothing has searched for the new text yet.
        QList<QStringList> shownWhileWaiting;
        QList<int> searchesWhileWaiting;
        // Called right after each key and again at every poll, so it also catches states that last
        // only for a moment. The names shown matter only under the search heading; the number of
        // searches only while the timer runs.
        const auto note = [&] {
            if (scene.header().categoryName() == VeskPresetBrowser::tr("Search Results"))
                shownWhileWaiting << scene.gridNames();
            if (timer->isActive())
                searchesWhileWaiting << int(searches.count());
        };
        // What must hold once the typing has paused: "searches" is the running total since the
        // start, not the share of this key, and "hits" is what the grid shows then.
        struct Keystroke
        {
            Qt::Key key;
            int searches;
            QStringList hits;
        };
        // "f" is too short to search, and so is what Backspace leaves of "fa".
        const std::vector<Keystroke> keystrokes{{Qt::Key_F, 0, category},
                                                {Qt::Key_A, 1, {"Fade"}},
                                                {Qt::Key_Backspace, 1, {"Fade"}},
                                                {Qt::Key_I, 2, {"Film"}},
                                                {Qt::Key_L, 3, {"Film"}}};
        for (const Keystroke& keystroke : keystrokes) {
            // The counts belong to one keystroke; those of the one before would not fit its total.
            searchesWhileWaiting.clear();
            QTest::keyClick(&scene.searchEdit(), keystroke.key);
            note();
            // The condition takes notes as a side effect while it waits for the timer to stop.
            QVERIFY(QTest::qWaitFor([&] {
                note();
                return !timer->isActive();
            }));
            // The timeout may have queued the update of the grid, which has to run before names
            // are compared.
            QCoreApplication::processEvents();
            QCOMPARE(searches.count(), keystroke.searches);
            QCOMPARE(scene.gridNames(), keystroke.hits);
            // While the timer runs, the search of this key must not have happened, so the total is
            // still one lower. For F and Backspace that figure cannot match: F would need -1, and
            // Backspace 0 after one search has run. These two pass only if the timer is never seen
            // running, so a text that is too short must not start it.
            for (const int count : std::as_const(searchesWhileWaiting))
                QCOMPARE(count, keystroke.searches - 1);
        }
        QVERIFY(!shownWhileWaiting.contains(category));

        // Emptying the field searches nothing and gives the category back.
        scene.searchEdit().clear();
        QVERIFY(QTest::qWaitFor([&] { return scene.gridNames() == category; }));
        QCOMPARE(searches.count(), 3);
    }

    void searchingAnotherModelFindsNothingQuietly()
    {
        CatalogueBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        QTest::keyClicks(scene.browser->findChild<VeskSearchEdit*>("mSearchEdit"), "al");
        // The text is kept although this model cannot be searched, and that is what makes the
        // reload below end as cancelled.
        QCOMPARE(scene.controller().getSearchText(), "al");
        // Only the preset model adapter can be searched: a reload during the search logs nothing.
        QCOMPARE(scene.controller().updateForModelChanges(), kVXErrorCancelled);
    }

    void aViewChangeDuringASearchKeepsItsResults()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        QVERIFY(scene.openCategory(scene.looks));
        // "Noir" belongs to "Favorites" while "Looks" is open, so the hit proves that the search
        // goes beyond the open category and that the grid is not just showing that category.
        QTest::keyClicks(&scene.searchEdit(), "noi");
        QVERIFY(QTest::qWaitFor([&] { return scene.gridNames() == QStringList{"Noir"}; }));
        // Two changes in a row with no events in between, so the comparison after them sees the
        // state before any queued layout has run.
        scene.browser->setListView();
        scene.browser->setThumbnailView();
        // Re-laid out at once, the grid would show the open category under the search text.
        QCOMPARE(scene.gridNames(), QStringList{"Noir"});
        QVERIFY(QTest::qWaitFor([&] { return scene.gridNames() == QStringList{"Noir"}; }));
    }

    void backDuringASearchEndsItFirst()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        QVERIFY(scene.openCategory(scene.looks));
        // Taken before the search starts, to show at the end that the search began in an open
        // category and not in the overview.
        const int categoryIndex = scene.currentIndex();
        QTest::keyClicks(&scene.searchEdit(), "fi");
        QVERIFY(QTest::qWaitFor([&] { return scene.controller().sortedKeys().size() == 1; }));

        // One press does two things in order: it ends the search, which returns to "Looks", and
        // then leaves "Looks". Done the other way round, ending the search could bring back the
        // view that was just left.
        Q_EMIT scene.header().VeskKVRCategoryHeaderBackButtonPressedSignal();
        QVERIFY(scene.searchEdit().text().isEmpty());
        QVERIFY(scene.controller().getSearchText().isEmpty());
        // The search's view was undone, then the back step left "Looks" for the overview.
        QCOMPARE(categoryIndex, scene.views().contentsViewIndex());
        QCOMPARE(scene.currentIndex(), 2);
    }

    void aBurstOfCategoryChangesReachesTheShownListOnce()
    {
        StoreBrowser scene;
        scene.browser->setListView();
        QVERIFY(Test::showAndActivate(*scene.browser));
        auto* list = scene.views().categoryListWidget();
        QVERIFY(list);
        // The list must be filled before the counter is connected, or its first filling would be
        // counted as a refill.
        QCOMPARE(list->count(), 2);
        // Each filling starts again from the first row.
        int refills = 0;
        // Rows appended further down start at a higher index and add nothing, so a filling counts
        // once however many insertions it takes.
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                         [&](const QModelIndex&, int inFirst) { refills += inFirst == 0 ? 1 : 0; });

        // The store posts each change from its own thread, here one batch after the other; the list is filled again
        // once they pause.
        QSignalSpy reported(&scene.controller(), &VeskPresetBrowserController::modelCategoriesChangedSignal);
        for (const char* name : {"Travel", "Night", "Food"}) {
            // Waiting for the report after each category keeps the three changes apart; added in
            // one go, they might reach the controller as a single batch.
            scene.addCategory(name);
            QVERIFY(reported.wait());
        }
        // Two categories from the start and three new ones. The long limit allows for the pause
        // that the list waits for before it fills itself.
        QVERIFY(QTest::qWaitFor([&] { return list->count() == 5; }, 10000));
        QCOMPARE(refills, 1);
    }

    // "forgottenEach" multiplies the expected numbers: 1 when each notified key is to be forgotten
    // by the model, 0 when none is.
    void thumbnailNotificationsFromManyThreadsMakeOneUpdate_data()
    {
        QTest::addColumn<bool>("presetMode");
        QTest::addColumn<int>("forgottenEach");
        QTest::newRow("another model") << false << 1;
        // The preset adapter repaints its own cells as their renders arrive: the batch is only dropped.
        QTest::newRow("preset mode") << true << 0;
    }

    void thumbnailNotificationsFromManyThreadsMakeOneUpdate()
    {
        QFETCH(bool, presetMode);
        QFETCH(int, forgottenEach);
        // Declared before the browser, which holds a pointer to it, so it is destroyed later.
        ForgettingCatalogue catalogue(presetMode);
        const VXExploreKey category = catalogue.addCategory("Landscapes");
        VeskPresetBrowser browser;
        browser.setController(new VeskPresetBrowserController(3, browser.view(), &catalogue, false, &browser));
        auto* timer = browser.findChild<QTimer*>("rx_updatekeystimer");
        QVERIFY(timer);
        // Counts how often the collecting timer fires, while the other spy counts how often it is
        // asked to start: many notifications must share one of each.
        QSignalSpy batches(timer, &QTimer::timeout);
        QSignalSpy starts(&browser, &VeskPresetBrowser::startUpdateTimer);

        std::vector<std::thread> threads;
        // Ten threads with 100 keys each make 1000 different keys: thread 3 at index 7 sends
        // "p307". No two threads send the same key, so a lost notification cannot hide behind
        // another one.
        for (int thread = 0; thread < 10; ++thread)
            threads.emplace_back([&browser, thread] {
                for (int index = 0; index < 100; ++index)
                    browser.newImageReady(Test::PresetCatalogue::keyOf("p" + std::to_string(thread * 100 + index)));
            });
        // The threads end before this one returns to its event loop, so the whole burst is waiting
        // when the loop first runs.
        for (std::thread& thread : threads)
            thread.join();
        // One more key, this time from the browser's own thread and for a category, brings the
        // total to 1001.
        browser.newImageReady(category);

        QVERIFY(batches.wait());
        QCOMPARE(batches.count(), 1);
        QCOMPARE(starts.count(), 1);
        // The number of different keys shows that none was lost, and the length of the list,
        // compared next, that none was handed on twice.
        QCOMPARE(QSet<VXExploreKey>(catalogue.forgotten.begin(), catalogue.forgotten.end()).size(),
                 1001 * forgottenEach);
        QCOMPARE(catalogue.forgotten.size(), 1001 * forgottenEach);

        // A new notification starts a new batch.
        browser.newImageReady(category);
        QVERIFY(batches.wait());
        QCOMPARE(starts.count(), 2);
        // The total goes from 1001 to 1002: the second batch holds only the new key and repeats
        // nothing from the first.
        QCOMPARE(catalogue.forgotten.size(), 1002 * forgottenEach);
    }

    void aSelectionChangedOnAnotherThreadReachesTheQuickViewButton()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        QVERIFY(scene.openCategory(scene.looks));
        QVERIFY(!scene.browser->isQvbAvailable());

        const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
        const auto photos = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrimary, 0}));
        QSignalSpy shown(scene.browser.get(), &VeskPresetBrowser::showQvbButton);
        const VXExploreKey photo = Test::PresetCatalogue::keyOf("photo");
        // The selection has changed when join returns, but the browser hears of it through its own
        // event loop, hence the wait.
        std::thread([&] { photos->select(photo, kVXMostSelected, 0, true); }).join();
        QVERIFY(QTest::qWaitFor([&] { return scene.browser->isQvbAvailable(); }));
        QCOMPARE(shown.first().first().toBool(), true);

        // "No Results" hides the quick view whatever is selected.
        scene.browser->view()->setShowNoSearchResultMessage(true);
        QVERIFY(!scene.browser->isQvbAvailable());
        scene.browser->view()->setShowNoSearchResultMessage(false);
        scene.browser->setIsQvbAvailable(false);
        QVERIFY(!scene.browser->isQvbAvailable());
        // The selection comes from a shared factory and outlives this scene, so the photo is taken
        // out again for the tests that follow.
        photos->deselect(photo, 0);
    }

    void rightClicksOfTheStackedViews()
    {
        CatalogueBrowser scene;
        // The host now shows the menus itself and is told of the click by a signal, but only for a
        // preset: the category reports nothing.
        scene.browser->setPluginHandlesContextMenu(true);
        QSignalSpy reported(scene.browser.get(), &VeskPresetBrowser::rightClickSignal);
        QPoint where(5, 6);
        scene.browser->onSubviewRightClick(scene.landscapes, where);
        QVERIFY(reported.isEmpty());
        const VXExploreKey preset = scene.catalogue.addPreset("Coast", scene.landscapes);
        scene.browser->onSubviewRightClick(preset, where);
        QCOMPARE(reported.count(), 1);
        // The second argument carries the position, which reaches the host unchanged.
        QCOMPARE(reported.first().at(1).toPoint(), where);

        // Without the preset adapter no one says a key may have a menu: none comes, and no picture either.
        scene.browser->setPluginHandlesContextMenu(false);
        Test::MenuScript script;
        scene.browser->onSubviewRightClick(scene.landscapes, where);
        QVERIFY(script.menus.isEmpty());
        QVERIFY(scene.browser->getHeaderImage(QSize(100, 50)).isNull());
    }

    void aRightClickOnACategoryOpensItsMenuOnce()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        Test::MenuScript script;
        QPoint where(20, 20);
        scene.browser->onSubviewRightClick(Test::BrowserOverStore::key(scene.looks), where);
        // The call returns after the script has closed the menu, so a menu opened twice would
        // already count as two here.
        QCOMPARE(script.menus.size(), 1);
        QVERIFY(script.menus.first().contains("Rename Category"));
        // The key went with the menu.
        QMetaObject::invokeMethod(scene.browser.get(), "onRightClickSlot", Q_ARG(QPoint, where));
        QCOMPARE(script.menus.size(), 1);
    }

    void aContextMenuOpensAtThePointer_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("a preset of the grid") << false;
        QTest::newRow("a category of the list") << true;
    }

    void aContextMenuOpensAtThePointer()
    {
        QFETCH(bool, list);
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        Test::MenuScript script;
        QWidget* viewport = nullptr;
        QPoint where;
        if (list) {
            scene.browser->setListView();
            VeskKVRCategoryListWidget* categories = scene.views().categoryListWidget();
            QVERIFY(categories && categories->isVisible());
            viewport = categories->viewport();
            where = categories->visualItemRect(categories->item(1)).center();
            // The list is sent a context menu event with the same point in viewport and global
            // coordinates; the grid gets a plain right click instead.
            QContextMenuEvent event(QContextMenuEvent::Mouse, where, viewport->mapToGlobal(where));
            QApplication::sendEvent(viewport, &event);
        } else {
            // Below the open category's header.
            QVERIFY(scene.openCategory(scene.looks));
            const VXExploreKey film = Test::BrowserOverStore::key(scene.presets[0]);
            // The cell exists only once the open category is laid out, and its geometry is needed
            // to aim the click.
            QVERIFY(QTest::qWaitFor([&] { return scene.controller().getBrowserItemByID(film) != nullptr; }));
            viewport = scene.browser->view()->viewport();
            where =
                scene.browser->view()->mapFromScene(scene.controller().getBrowserItemByID(film)->geometry().center());
            QTest::mouseClick(viewport, Qt::RightButton, {}, where);
        }
        QVERIFY(QTest::qWaitFor([&] { return script.menus.size() == 1; }));
        // The script leaves the menu's shadow out of the place it notes, so the visible card, not
        // the larger popup window, must have its corner at the pointer.
        QCOMPARE(script.places.first(), viewport->mapToGlobal(where));
    }

    void aPresetChosenInTheQuickViewReachesTheHost()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        scene.browser->setModuleHasSelectionFn([] { return true; });
        QVERIFY(scene.openCategory(scene.looks));
        const VXExploreKey film = Test::BrowserOverStore::key(scene.presets[0]);
        QSignalSpy chosen(scene.browser.get(), &VeskPresetBrowser::singleClickPreviewSignal);
        Test::ModalScript script;
        // As a click on a thumbnail of the quick view activates it.
        script.on<VeskBrowserPreviewDialog>([&](VeskBrowserPreviewDialog* inDialog) {
            Q_EMIT inDialog->browserController()->activateItemSignal(film);
        });
        // The signal opens the quick view and comes back when the dialog is over, so the script
        // can be asked at once whether it had its turn.
        Q_EMIT scene.header().VeskKVRCategoryHeaderQvbButtonPressedSignal();
        QVERIFY(script.isDone());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().value<VXExploreKey>(), film);
        // The choice made in the dialog must also become the selection of the browser behind it,
        // not just be reported to the host.
        QCOMPARE(scene.controller().mostSelectedKey(), film);
    }

    void quickViewFromACategoryIconGoesBackOnce()
    {
        StoreBrowser scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        scene.browser->setModuleHasSelectionFn([] { return true; });
        QSignalSpy finished(scene.browser.get(), &VeskPresetBrowser::qvbFinishedSignal);
        QRect placed;
        Test::ModalScript script;
        const auto close = [&](VeskBrowserPreviewDialog* inDialog) {
            // Read before the dialog is rejected, while it still has the place it was shown at.
            placed = inDialog->geometry();
            inDialog->reject();
        };
        // One entry for each of the two quick views opened below, used up in that order.
        script.on<VeskBrowserPreviewDialog>(close).on<VeskBrowserPreviewDialog>(close);

        QVERIFY(scene.openCategory(scene.looks));
        // Opened from a category's icon, the quick view returns to the overview when it ends, even
        // though the category was open before.
        scene.browser->onSubviewShowQvb(Test::BrowserOverStore::key(scene.looks));
        QCOMPARE(finished.count(), 1);
        // Without a main window the quick view takes a place of its own.
        QCOMPARE(placed, QRect(100, 100, 1440, 800));
        QCOMPARE(scene.currentIndex(), 2);

        QVERIFY(scene.openCategory(scene.looks));
        // Opened from the header, it must end in the category instead. Running it after the other
        // way proves that the step back is forgotten once it has been taken.
        Q_EMIT scene.header().VeskKVRCategoryHeaderQvbButtonPressedSignal();
        QCOMPARE(finished.count(), 2);
        QVERIFY(script.isDone());
        QCOMPARE(scene.controller().getCurrentContainer(), Test::BrowserOverStore::key(scene.looks));
        QVERIFY(scene.browser->view()->isVisible());
    }
};

} // namespace

VX_TEST_SUITE(PresetBrowserTest)
#include "PresetBrowserTest.moc"
