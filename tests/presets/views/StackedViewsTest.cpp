/*
 * Checks which page of the browser's stack is on top as tabs, modes and categories change. Index 2
 * is the overview of categories, 1 the grid with a category's contents and 3 a separate contents
 * list once one is added. The view controller keeps an index for a tab and brings pages up through
 * a stackable controller, which tells each face when it comes to the top, leaves it or is to
 * refresh. The tests read this from the current index, the stack's current widget, the log of a
 * noting face and the browser's own log. Later tests cover filters, favourites, the faces by
 * themselves and null browsers.
 */
#include "ViewsFixture.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryTableWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>
#include <vxwidgets/presets/views/VeskKVRStackedViews.h>
#include <vxwidgets/presets/views/VeskPresetBrowserStackedViewController.h>

#include <QStackedWidget>

namespace {

using Test::ViewsScene;

/// A face of the browser's own making, noting what the stack tells it.
class NotedView : public IVeskKVRStackableView
{
public:
    void moveViewToTop() override { log << "to top"; }
    void moveViewFromTop() override { log << "from top"; }
    void updateView() override { log << "update"; }
    QWidget* getWidgetToStack() override { return widget; }

    // The stack takes the widget as its child.
    QWidget* widget = new QWidget;
    QStringList log;
};

/// A preset model whose open category is a favourite place, as a model over favourite paths reports it.
class FavoritesAdapter : public VXNDModelAdapter
{
public:
    FavoritesAdapter()
        : VXNDModelAdapter(nullptr)
    {
    }
    // The path's text is the model name, a colon and the key, so with the default model a key c
    // gives "Favorites:c". The refresh test varies the part before the colon.
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override
    {
        return VXQtPath(QStringLiteral("%1:%2").arg(model, QString::fromStdString(inKey.value())), false);
    }
    QString model = QStringLiteral("Favorites");
};

// Finds the stack by its object name, which has to match the one that the browser gives it, and
// expects it to exist.
QStackedWidget& stackOf(const ViewsScene& inScene)
{
    return *inScene.browser->findChild<QStackedWidget*>("mStackedViewContainer");
}

} // namespace

class StackedViewsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theOverviewFollowsTheMode()
    {
        ViewsScene scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserViewController& views = scene.views();
        QStackedWidget& stack = stackOf(scene);
        QCOMPARE(views.currentIndex(), 2);

        // In thumbnail mode the categories are cells of the browser's own grid.
        views.showView(2);
        // Only the widget of the mode in use exists so far: the list is null until setListView
        // asks for it.
        QVERIFY(views.categoryTableWidget());
        QVERIFY(!views.categoryListWidget());
        QCOMPARE(stack.currentWidget(), scene.browser->view());
        QCOMPARE(views.currentIndex(), 2);
        QVERIFY(!scene.controller().showDefaultView());

        views.setListView();
        VeskKVRCategoryListWidget* list = views.categoryListWidget();
        QVERIFY(list);
        QCOMPARE(stack.currentWidget(), list);
        QCOMPARE(list->count(), 2);
        QCOMPARE(views.currentIndex(), 2);

        // The list stays on the stack, but no index reaches it any longer.
        views.setThumbnailView();
        QCOMPARE(stack.currentWidget(), scene.browser->view());
        QCOMPARE(views.currentIndex(), 2);
        QVERIFY(stack.indexOf(list) >= 0);
        QVERIFY(!views.stackableViewController()->viewForWidget(list));
    }

    void openingACategoryShowsItsContents()
    {
        ViewsScene scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserViewController& views = scene.views();

        // Until the browser has a contents list, a category opens in the grid.
        QCOMPARE(views.contentsViewIndex(), 1);
        views.openCategory(ViewsScene::key(scene.looks));
        QVERIFY(scene.showsContainer(scene.looks));
        QCOMPARE(views.currentIndex(), 1);
        QCOMPARE(views.viewIndexForTab(VeskGroupButtonsWidget::Presets), 1);
        // The default view is the grid with a category's contents. It is reported here, but
        // neither on the overview, though that shares the grid's page, nor later with the contents
        // list on top.
        QVERIFY(scene.controller().showDefaultView());

        // The folder changed on disk: the grid follows the store by itself and stays.
        views.presetFolderChanged();
        QCOMPARE(views.currentIndex(), 1);
        QCOMPARE(views.viewIndexForTab(VeskGroupButtonsWidget::Presets), 1);

        // From here on categories open at index 3 and no longer at 1. The overview is shown first,
        // so that the next open has to leave it and bring the list up.
        scene.browser->addCOBStackedContentsView();
        QCOMPARE(views.contentsViewIndex(), 3);
        views.showView(2);
        views.openCategory(ViewsScene::key(scene.portraits));
        QVERIFY(scene.showsContainer(scene.portraits));
        QCOMPARE(views.currentIndex(), 3);
        // Settled after the controller's open, which the browser answers by showing its grid.
        QCOMPARE(views.viewIndexForTab(VeskGroupButtonsWidget::Presets), 3);
        auto* contents = qobject_cast<VeskKVRContentsListWidget*>(stackOf(scene).currentWidget());
        QVERIFY(contents);
        QVERIFY(!scene.controller().showDefaultView());
        // The list may fill after it has come to the top, so its count is polled: 1 for Portraits
        // here and 2 for Looks below.
        QVERIFY(QTest::qWaitFor([&] { return contents->count() == 1; }));

        // Another category opened while the list is on top refills the list where it stands.
        views.openCategory(ViewsScene::key(scene.looks));
        QCOMPARE(views.currentIndex(), 3);
        QCOMPARE(stackOf(scene).currentWidget(), contents);
        QVERIFY(QTest::qWaitFor([&] { return contents->count() == 2; }));
        QCOMPARE(contents->item(0)->text(), "Film");

        // A search from the contents list switching the mode leaves the list as it is.
        views.setListView();
        QCOMPARE(views.currentIndex(), 3);
        QCOMPARE(contents->count(), 2);
    }

    void switchingTheModeShowsTheTabsViewAgain()
    {
        ViewsScene scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserViewController& views = scene.views();
        NotedView noted;
        views.addStackedView(3, &noted);
        views.openCategory(ViewsScene::key(scene.looks));
        QVERIFY(scene.showsContainer(scene.looks));
        QCOMPARE(std::exchange(noted.log, {}), QStringList{"to top"});

        views.setListView();
        // Switching the mode takes the tab's view down and puts it up again even though index 3
        // stays on top, which is why both calls are noted and no update. The overview's list is
        // made meanwhile, without being shown.
        QCOMPARE(std::exchange(noted.log, {}), (QStringList{"from top", "to top"}));
        QVERIFY(views.categoryListWidget());
        views.setThumbnailView();
        QCOMPARE(noted.log, (QStringList{"from top", "to top"}));
        QCOMPARE(views.currentIndex(), 3);
        QCOMPARE(stackOf(scene).currentWidget(), noted.widget);
    }

    void withoutAKnownTabTheViewStays()
    {
        ViewsScene scene(0);
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserViewController& views = scene.views();
        QCOMPARE(views.currentTab(), 0);
        // The grid is the stack's first page.
        QCOMPARE(views.currentIndex(), 1);
        // On tab 0 none of these four calls moves the stack: it stood at 1 before, and the index
        // kept for the Presets tab stays at 2.
        views.showView(2);
        views.reshowCurrentView(true);
        views.presetFolderChanged();
        views.activateTab(16);
        QCOMPARE(views.currentIndex(), 1);
        QCOMPARE(views.currentTab(), 0);
        QCOMPARE(views.viewIndexForTab(VeskGroupButtonsWidget::Presets), 2);
        QVERIFY(!scene.controller().getCurrentContainer().isValid());
    }

    void onATabOfItsOwnACategoryStillOpens()
    {
        // A tab that the view controller keeps no face for.
        ViewsScene scene(16);
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserViewController& views = scene.views();
        QCOMPARE(views.currentTab(), 0);
        views.showView(2);
        QCOMPARE(views.currentIndex(), 1);
        scene.browser->addCOBStackedContentsView();
        // Opening works although showView did nothing on this tab. It brings up the contents list
        // at 3, while the index kept for the Presets tab stays at 2, as the category was opened on
        // another tab.
        views.openCategory(ViewsScene::key(scene.looks));
        QVERIFY(scene.showsContainer(scene.looks));
        QCOMPARE(views.currentIndex(), 3);
        QCOMPARE(views.viewIndexForTab(VeskGroupButtonsWidget::Presets), 2);
    }

    void theStackTellsEachFaceWhenItComesAndGoes()
    {
        QStackedWidget stack;
        VeskKVRStackableViewController views(&stack);
        NotedView grid, overview;
        stack.addWidget(grid.widget);
        views.addView(1, &grid);
        views.addView(2, &overview);
        // The grid's widget was on the stack before addView, which does not add it a second time;
        // the overview's widget is put there by addView. That makes two pages, not three.
        QCOMPARE(stack.count(), 2);

        views.moveToTop(2, false);
        QCOMPARE(stack.currentWidget(), overview.widget);
        QCOMPARE(std::exchange(overview.log, {}), QStringList{"to top"});
        // On top already: a refresh, unless forced.
        views.moveToTop(2, false);
        QCOMPARE(std::exchange(overview.log, {}), QStringList{"update"});
        views.moveToTop(2, true);
        // Forcing sends the face away and brings it back, where the unforced call just before only
        // updated it.
        QCOMPARE(std::exchange(overview.log, {}), (QStringList{"from top", "to top"}));
        views.moveToTop(1, false);
        QCOMPARE(overview.log, QStringList{"from top"});
        // There is one entry only. The grid's widget was the current page from the start, but the
        // grid heard no "from top" when the overview came, because moveToTop had not brought it up
        // before.
        QCOMPARE(grid.log, QStringList{"to top"});
        QCOMPARE(stack.currentWidget(), grid.widget);
        QCOMPARE(views.currentViewId(), 1);
        // An index that nothing is registered under changes nothing.
        views.moveToTop(3, true);
        QCOMPARE(views.currentViewId(), 1);
        QCOMPARE(grid.log, QStringList{"to top"});
    }

    void filterAddedOpensTheCategoryOfThatName()
    {
        ViewsScene scene(VeskGroupButtonsWidget::Filters);
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserViewController& views = scene.views();
        QCOMPARE(views.currentTab(), int(VeskGroupButtonsWidget::Filters));

        views.filterAdded("Nowhere");
        QCOMPARE(views.currentIndex(), 2);
        QVERIFY(!scene.controller().getCurrentContainer().isValid());
        views.filterAdded("Looks");
        QVERIFY(scene.showsContainer(scene.looks));
        // No contents list was added to this scene, so the category opens in the grid at 1.
        QCOMPARE(views.currentIndex(), 1);

        // From a category, a name that is not there still goes back to the overview.
        scene.browser->take();
        views.filterAdded("Nowhere");
        QCOMPARE(views.currentIndex(), 2);
        QCOMPARE(scene.browser->take(), QStringList{"back"});

        // The chosen filter stays chosen when the category of the new name holds it too.
        views.filterAdded("Looks");
        QVERIFY(scene.showsContainer(scene.looks));
        const VXExploreKey film = ViewsScene::key(scene.film);
        QVERIFY(QTest::qWaitFor([&] { return scene.controller().gridKeysContains(film, true); }));
        // The selection is set directly, without a click. Asking for Looks again while it is open
        // must leave it open, with film still the most selected item.
        scene.controller().setBrowserItemSelectedForModelNoEmit(film, kVXMostSelected);
        QCOMPARE(scene.controller().mostSelectedKey(), film);
        views.filterAdded("Looks");
        QVERIFY(scene.showsContainer(scene.looks));
        QCOMPARE(scene.controller().mostSelectedKey(), film);

        // Other tabs ignore it.
        ViewsScene presets;
        presets.views().filterAdded("Looks");
        QCOMPARE(presets.views().currentIndex(), 2);
    }

    // Qt Test runs this before the test of the same name and repeats that test for each row. The
    // column names must match those in QFETCH. The row "case" shows that upper and lower case
    // count in the model name: "favorites" gives no update.
    void refreshIfInFavoritesReloadsOnlyTheFavorites_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("favorites") << "Favorites" << QStringList{"update"};
        QTest::newRow("user") << "User" << QStringList();
        QTest::newRow("case") << "favorites" << QStringList();
    }

    void refreshIfInFavoritesReloadsOnlyTheFavorites()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, expected);
        ViewsScene scene;
        // The scene's browser goes before the model it asks.
        scene.browser = std::make_unique<Test::LoggingBrowser>();
        // The scene's adapter pointer owns this object from the reset on, which also destroys the
        // adapter before it. The raw pointer stays usable for setting up the browser, as the scene
        // outlives these calls.
        auto* favorites = new FavoritesAdapter;
        favorites->model = model;
        scene.adapter.reset(favorites);
        scene.browser->setController(
            new VeskPresetBrowserController(2, scene.browser->view(), favorites, false, scene.browser.get()));
        scene.browser->addModel(favorites, VeskGroupButtonsWidget::Presets, false, false, {}, {});
        VeskPresetBrowserViewController& views = scene.views();

        NotedView noted;
        views.addStackedView(3, &noted);
        // Without an open category there is nothing to refresh.
        views.refreshIfInFavorites();
        // The log is empty even for the Favorites row, so the model name alone is not enough; a
        // category has to be open as well.
        QVERIFY(noted.log.isEmpty());
        views.openCategory(ViewsScene::key(scene.looks));
        QVERIFY(scene.showsContainer(scene.looks));
        QCOMPARE(std::exchange(noted.log, {}), QStringList{"to top"});
        views.refreshIfInFavorites();
        QCOMPARE(noted.log, expected);
    }

    void theFacesHandOnWhatConcernsThem()
    {
        ViewsScene scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        VeskPresetBrowserViewController& views = scene.views();
        VeskCategoryStackedView& categories = *views.categoryStackedView();
        VeskContentsStackedView& contents = *views.contentsStackedView();
        const VXExploreKey looks = ViewsScene::key(scene.looks);
        const VXExploreKey film = ViewsScene::key(scene.film);
        QCOMPARE(categories.presetBrowserController(), &scene.controller());
        QCOMPARE(contents.presetBrowserController(), &scene.controller());

        // The overview never has hearts and no way back; the contents list has no quick view.
        QVERIFY(!categories.needsFavoriteIcon(film));
        categories.toggleFavorite(film);
        categories.onClickedBack();
        QVERIFY(categories.isQvbAvailable());
        categories.onSubviewShowQvb(looks);
        // These two entries are the whole log, so the overview's needsFavoriteIcon, toggleFavorite
        // and onClickedBack left no trace in the browser. Its two quick view calls did get there.
        QCOMPARE(scene.browser->take(), (QStringList{"qvb available", "qvb " + QString::fromStdString(scene.looks)}));
        QVERIFY(!contents.isQvbAvailable());
        QVERIFY(contents.needsFavoriteIcon(film));
        contents.toggleFavorite(film);
        const QString filmUuid = QString::fromStdString(scene.film);
        // isQvbAvailable left no entry, so the contents list answers false without asking the
        // browser, unlike the overview. Both favourite calls are handed on.
        QCOMPARE(scene.browser->take(), (QStringList{"favorite icon " + filmUuid, "toggle " + filmUuid}));

        // The overview opens a category and brings its contents up; the list only opens what it is handed.
        categories.activateItem(looks);
        QVERIFY(scene.showsContainer(scene.looks));
        QCOMPARE(views.currentIndex(), 1);
        contents.activateItem(VXExploreKey());
        // An empty key is ignored, so Looks stays open.
        QCOMPARE(scene.controller().getCurrentContainer(), looks);
        contents.activateItem(ViewsScene::key(scene.portraits));
        QVERIFY(scene.showsContainer(scene.portraits));
        // Index 1 has been on top since the overview opened Looks; the contents face opens
        // Portraits and leaves the index as it is.
        QCOMPARE(views.currentIndex(), 1);
        scene.browser->take();
        contents.onClickedBack();
        // Only the first entry is checked, so further ones may follow the step back.
        QVERIFY(scene.browser->take().startsWith("back"));
    }

    void withoutABrowserNothingHappens()
    {
        // Both pointers that the view controller takes are null here. Each call below has to
        // return without a browser to act on, and afterwards the index reads 0 and the controller
        // and the list widget are null.
        VeskPresetBrowserViewController views(nullptr, nullptr);
        views.setupPresetSubviews();
        views.setListView();
        views.showView(2);
        views.activateTab(VeskGroupButtonsWidget::Presets);
        views.openCategory(ViewsScene::key("c"));
        views.filterAdded("Looks");
        views.refreshIfInFavorites();
        QCOMPARE(views.currentIndex(), 0);
        QVERIFY(!views.presetBrowserController());
        QVERIFY(!views.isQvbAvailable());
        QVERIFY(!views.categoryListWidget());
        QVERIFY(views.isNewTab(8));
        QVERIFY(!views.isNewTab(0));

        // The two faces also accept a null pointer: their actions do nothing, and questions about
        // the controller, the quick view and the hearts are answered with null or false.
        VeskCategoryStackedView categories(nullptr);
        VeskContentsStackedView contents(nullptr);
        QPoint where(1, 1);
        categories.activateItem(ViewsScene::key("c"));
        categories.onSubviewRightClick(ViewsScene::key("c"), where);
        contents.activateItem(ViewsScene::key("p"));
        contents.toggleFavorite(ViewsScene::key("p"));
        contents.onClickedBack();
        QVERIFY(!categories.presetBrowserController() && !contents.presetBrowserController());
        QVERIFY(!categories.isQvbAvailable() && !contents.needsFavoriteIcon(ViewsScene::key("p")));
        VeskPresetBrowserStackedViewController browserless(nullptr);
        QVERIFY(!browserless.presetBrowserController() && !browserless.isQvbAvailable());
    }
};

VX_TEST_SUITE(StackedViewsTest)
#include "StackedViewsTest.moc"
