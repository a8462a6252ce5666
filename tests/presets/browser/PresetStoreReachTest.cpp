#include "PresetBrowserScene.h"

#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/PresetStore.h>
#include <support/ThemedSuite.h>

#include <vxcore/presets/VXNDUndoCmd.h>

#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/presets/dialogs/VeskNDRenameDialog.h>
#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QAbstractButton>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using Test::BrowserOverStore;

/// Two browsers over one store, both showing "Looks", as two modules of one application would.
struct TwoBrowsers
{
    Test::PresetStore store;
    std::string looks = store.addCategory("Looks");
    std::string portraits = store.addCategory("Portraits");
    std::string film = store.addPreset("Film", looks);
    std::string warm = store.addPreset("Warm", looks);
    BrowserOverStore first;
    BrowserOverStore second;

    bool showBoth()
    {
        return Test::showAndActivate(*first.browser) && Test::showAndActivate(*second.browser)
               && first.openCategory(looks) && second.openCategory(looks);
    }

    bool bothShow(const QStringList& inNames) const
    {
        return QTest::qWaitFor([&] { return first.gridNames() == inNames && second.gridNames() == inNames; });
    }

    /// Right-clicks a preset of the first browser's grid, as the controller reports a right click on its cell.
    void rightClickPreset(const std::string& inUuid)
    {
        Q_EMIT first.controller().rightClickedItemKey(BrowserOverStore::key(inUuid));
        Q_EMIT first.controller().rightClickSignal(QPoint(10, 10));
    }

    /// The name band of the preset's tile as the browser draws it, inside the frames that hover and selection add.
    /// Null when no tile on screen shows the preset.
    static QImage tileName(const BrowserOverStore& inBrowser, const std::string& inUuid)
    {
        VeskGraphicsView* view = inBrowser.browser->view();
        for (QGraphicsItem* item : view->scene()->items()) {
            const auto* cell = dynamic_cast<BrowserItem*>(item);
            if (!cell || !cell->isVisible() || cell->getCacheKey() != BrowserOverStore::key(inUuid))
                continue;
            const VeskStyleTheme& style = VeskStyleTheme::instance();
            const int edge = int(style.presetBrowserRadius()) + 6;
            QRect band = view->mapFromScene(cell->sceneBoundingRect()).boundingRect();
            band.setTop(band.bottom() - int(style.presetBrowserBandHeight()));
            return view->viewport()->grab(band.adjusted(edge, 0, -edge, -edge)).toImage();
        }
        return {};
    }

    /// Whether both browsers' tiles of the preset read as a browser opened afresh draws them.
    bool bothTilesRead(const std::string& inUuid) const
    {
        BrowserOverStore fresh;
        if (!Test::showAndActivate(*fresh.browser) || !fresh.openCategory(looks))
            return false;
        return QTest::qWaitFor([&] {
            const QImage expected = tileName(fresh, inUuid);
            return !expected.isNull() && tileName(first, inUuid) == expected && tileName(second, inUuid) == expected;
        });
    }

    /// Shows the second browser's names list on "Looks".
    VeskKVRContentsListWidget* secondShowsNamesList()
    {
        second.browser->addCOBStackedContentsView();
        if (!Test::showAndActivate(*first.browser) || !Test::showAndActivate(*second.browser))
            return nullptr;
        second.views().showView(2);
        if (!second.openCategory(looks))
            return nullptr;
        return second.browser->findChild<VeskKVRContentsListWidget*>();
    }

    static QStringList rowTexts(const QListWidget& inList)
    {
        QStringList texts;
        for (int row = 0; row < inList.count(); ++row)
            texts << inList.item(row)->text();
        return texts;
    }

    QStringList topLevelNames(const BrowserOverStore& inBrowser) const
    {
        QStringList names;
        for (const VXExploreKey& key : inBrowser.controller().getSortedTopLevelContainersList())
            names << inBrowser.adapter->labelForItem(key, VeskBrowserLabelType::Name);
        return names;
    }
};

/// An adapter during whose next scene the store changes, as it may while a nested event loop runs.
class AdapterChangedWhileMaking : public VXNDModelAdapter
{
public:
    AdapterChangedWhileMaking()
        : VXNDModelAdapter(nullptr)
    {
    }

    using VXNDModelAdapter::createScene;
    VXErrorStatus createScene(VeskBrowserController* inController, const VXExploreKey& inKey,
                              VeskBrowserControllerScene*& outScene, QString& outMessage, bool inClearCache) override
    {
        const VXErrorStatus status =
            VXNDModelAdapter::createScene(inController, inKey, outScene, outMessage, inClearCache);
        if (const std::function<void()> change = std::exchange(duringNextScene, {}))
            change();
        return status;
    }

    std::function<void()> duringNextScene;
};

class PresetStoreReachTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aRenameReachesTheOtherBrowserAndUndoes()
    {
        TwoBrowsers scene;
        QVERIFY(scene.showBoth());
        QVERIFY(scene.bothShow({"Film", "Warm"}));
        const QImage before = TwoBrowsers::tileName(scene.first, scene.film);
        QVERIFY(!before.isNull());

        Test::MenuScript menus({"Rename Preset..."});
        Test::ModalScript dialogs;
        dialogs.on<VeskNDRenameDialog>([](VeskNDRenameDialog* inDialog) {
            inDialog->setName("Silver");
            inDialog->accept();
        });
        scene.rightClickPreset(scene.film);
        QVERIFY(dialogs.isDone());
        QVERIFY(scene.bothShow({"Silver", "Warm"}));
        // The tiles that showed the old name are relabelled, not only the model behind them.
        QVERIFY(scene.bothTilesRead(scene.film));
        QVERIFY(TwoBrowsers::tileName(scene.first, scene.film) != before);

        scene.first.context->undoStack.undo();
        QVERIFY(scene.bothShow({"Film", "Warm"}));
        QVERIFY(scene.bothTilesRead(scene.film));
    }

    void aRenameReachesTheNamesListAndTheSearchResults()
    {
        TwoBrowsers scene;
        VeskKVRContentsListWidget* list = scene.secondShowsNamesList();
        QVERIFY(list);
        const auto rows = [list] { return TwoBrowsers::rowTexts(*list); };
        QVERIFY(QTest::qWaitFor([&] { return rows() == QStringList{"Film", "Warm"}; }));

        // The first browser shows the preset among the results of a search when it is renamed.
        QTest::keyClicks(&scene.first.searchEdit(), "fil");
        QVERIFY(QTest::qWaitFor([&] { return scene.first.gridNames() == QStringList{"Film"}; }));
        const QImage before = TwoBrowsers::tileName(scene.first, scene.film);
        QVERIFY(!before.isNull());

        // Renamed to a name that still holds the search text, it stays among the results under its new name.
        scene.first.context->undoStack.push(new VXNDUndoCmdRenamePreset(scene.film, "Filament"));
        QVERIFY(QTest::qWaitFor([&] { return rows() == QStringList{"Filament", "Warm"}; }));
        QVERIFY(QTest::qWaitFor([&] {
            const QImage after = TwoBrowsers::tileName(scene.first, scene.film);
            return !after.isNull() && after != before;
        }));
        QCOMPARE(scene.first.gridNames(), QStringList{"Filament"});

        scene.first.context->undoStack.undo();
        QVERIFY(QTest::qWaitFor([&] { return rows() == QStringList{"Film", "Warm"}; }));
        QVERIFY(QTest::qWaitFor([&] { return TwoBrowsers::tileName(scene.first, scene.film) == before; }));
    }

    void aRenameIsSearchedAgain()
    {
        // The search runs in a browser on the overview, so no category it shows holds the renamed presets.
        TwoBrowsers scene;
        const std::string studio = scene.store.addPreset("Studio", scene.portraits);
        QVERIFY(Test::showAndActivate(*scene.first.browser));
        QTest::keyClicks(&scene.first.searchEdit(), "fil");
        const auto lists = [&](const QStringList& inNames) {
            return QTest::qWaitFor([&] { return scene.first.gridNames() == inNames; });
        };
        QVERIFY(lists({"Film"}));

        // Each rename is searched again with the batch of the store's messages that reports it, so the results are
        // new as soon as the browser has the new name.
        QUndoStack& undo = scene.first.context->undoStack;
        const auto rename = [&](const std::string& inUuid, const QString& inName) {
            undo.push(new VXNDUndoCmdRenamePreset(inUuid, inName));
            const VXExploreKey key = BrowserOverStore::key(inUuid);
            const bool reloaded = QTest::qWaitFor(
                [&] { return scene.first.adapter->labelForItem(key, VeskBrowserLabelType::Name) == inName; });
            QCoreApplication::processEvents();
            return reloaded;
        };
        // Out of the search text, into it, and into it from another category.
        QVERIFY(rename(scene.film, "Silver"));
        QCOMPARE(scene.first.gridNames(), QStringList());
        QVERIFY(scene.first.browser->view()->showNoResultsMessage());
        QVERIFY(rename(scene.warm, "Warm Film"));
        QCOMPARE(scene.first.gridNames(), QStringList{"Warm Film"});
        QVERIFY(rename(studio, "Film Studio"));
        QCOMPARE(scene.first.gridNames(), (QStringList{"Film Studio", "Warm Film"}));

        undo.setIndex(0);
        QVERIFY(lists({"Film"}));
        QVERIFY(!scene.first.browser->view()->showNoResultsMessage());
    }

    void theNamesListFollowsPresetsThatJoinOrLeaveTheCategory()
    {
        TwoBrowsers scene;
        VeskKVRContentsListWidget* list = scene.secondShowsNamesList();
        QVERIFY(list);
        const auto shows = [list](const QStringList& inNames) {
            return QTest::qWaitFor([&] { return TwoBrowsers::rowTexts(*list) == inNames; });
        };
        QVERIFY(shows({"Film", "Warm"}));
        list->setCurrentRow(1);

        // Saved into the open category; saved elsewhere, which the list must not take in.
        scene.store.addPreset("Amber", scene.looks);
        scene.store.addPreset("Studio", scene.portraits);
        QVERIFY(shows({"Amber", "Film", "Warm"}));
        QCOMPARE(list->currentItem()->text(), QString("Warm"));

        Test::ModalScript dialogs;
        dialogs.on<QMessageBox>([](QMessageBox* inBox) {
            for (QAbstractButton* button : inBox->buttons())
                if (button->text() == "Delete")
                    button->click();
        });
        scene.first.browser->deletePreset(BrowserOverStore::key(scene.film));
        QVERIFY(dialogs.isDone());
        QVERIFY(shows({"Amber", "Warm"}));
        QCOMPARE(list->currentItem()->text(), QString("Warm"));
        scene.first.context->undoStack.undo();
        QVERIFY(shows({"Amber", "Film", "Warm"}));
        scene.first.context->undoStack.redo();
        QVERIFY(shows({"Amber", "Warm"}));

        // A list scrolled down stays where it was when a preset joins above, with no row current to hold it.
        list->setCurrentItem(nullptr);
        QStringList names{"Amber", "Warm"};
        for (int each = 0; each < 40; ++each) {
            const QString name = QString("Look %1").arg(each, 2, 10, QChar('0'));
            scene.store.addPreset(name, scene.looks);
            names << name;
        }
        names.sort();
        QVERIFY(shows(names));
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        const int scrolled = list->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        scene.store.addPreset("Ash", scene.looks);
        names.insert(1, "Ash");
        QVERIFY(shows(names));
        QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    }

    void theNamesListFollowsARebuildThatHadToWait()
    {
        Test::PresetStore store;
        const std::string looks = store.addCategory("Looks");
        store.addPreset("Film", looks);
        auto made = std::make_unique<AdapterChangedWhileMaking>();
        AdapterChangedWhileMaking& adapter = *made;
        BrowserOverStore scene(std::move(made));
        scene.browser->addCOBStackedContentsView();
        QVERIFY(Test::showAndActivate(*scene.browser));
        scene.views().showView(2);
        QVERIFY(scene.openCategory(looks));
        auto* list = scene.browser->findChild<VeskKVRContentsListWidget*>();
        QVERIFY(list);
        QVERIFY(QTest::qWaitFor([&] { return TwoBrowsers::rowTexts(*list) == QStringList{"Film"}; }));
        scene.controller().setUpdateTimer(50);

        // A preset joins while the grid's scene is being made: the rebuild that the store asks for finds the grid
        // busy and runs later.
        adapter.duringNextScene = [&] {
            QSignalSpy asked(&scene.controller(), &VeskBrowserController::updateForModelChangesSignal);
            store.addPreset("Amber", looks);
            QVERIFY(asked.wait());
            QCoreApplication::processEvents();
        };
        scene.controller().reinitGrid();
        QVERIFY(!adapter.duringNextScene);
        QVERIFY(QTest::qWaitFor([&] { return scene.gridNames() == QStringList{"Amber", "Film"}; }));
        QVERIFY(QTest::qWaitFor([&] { return TwoBrowsers::rowTexts(*list) == QStringList{"Amber", "Film"}; }));
    }

    void aDeleteReachesTheOtherBrowserAndUndoes()
    {
        TwoBrowsers scene;
        QVERIFY(scene.showBoth());
        Test::ModalScript dialogs;
        dialogs.on<QMessageBox>([](QMessageBox* inBox) {
            for (QAbstractButton* button : inBox->buttons())
                if (button->text() == "Delete")
                    button->click();
        });
        // The browser's own delete, as a host's Delete key runs it, takes the menu's way.
        scene.first.browser->deletePreset(BrowserOverStore::key(scene.warm));
        QVERIFY(dialogs.isDone());
        QVERIFY(scene.bothShow({"Film"}));

        scene.first.context->undoStack.undo();
        QVERIFY(scene.bothShow({"Film", "Warm"}));
    }

    void aHiddenCategoryLeavesTheOtherBrowsersOverview()
    {
        TwoBrowsers scene;
        QVERIFY(Test::showAndActivate(*scene.first.browser) && Test::showAndActivate(*scene.second.browser));
        QCOMPARE(scene.topLevelNames(scene.second), (QStringList{"Looks", "Portraits"}));

        Test::MenuScript menus({"Delete Category"});
        Test::ModalScript dialogs;
        dialogs.answer(QMessageBox::Yes);
        QPoint where(10, 10);
        scene.first.browser->onSubviewRightClick(BrowserOverStore::key(scene.portraits), where);
        QCOMPARE(menus.menus.size(), 1);
        QVERIFY(dialogs.isDone());
        QVERIFY(QTest::qWaitFor([&] { return scene.topLevelNames(scene.second) == QStringList{"Looks"}; }));
        QCOMPARE(scene.topLevelNames(scene.first), QStringList{"Looks"});
    }

    void savedPresetsAndFavoritesShowInBoth()
    {
        TwoBrowsers scene;
        QVERIFY(scene.showBoth());
        // What a host does when its save dialog is accepted.
        scene.store.addPreset("Amber", scene.looks);
        QVERIFY(scene.bothShow({"Amber", "Film", "Warm"}));

        // A cell's heart marks the preset in the store's "Favorites", which the other browser lists.
        scene.first.adapter->toggleFavorite(BrowserOverStore::key(scene.film));
        QVERIFY(QTest::qWaitFor([&] { return scene.topLevelNames(scene.second).contains("Favorites"); }));
        const VXExploreKey favorites = [&] {
            for (const VXExploreKey& key : scene.second.controller().getSortedTopLevelContainersList())
                if (scene.second.adapter->labelForItem(key, VeskBrowserLabelType::Name) == "Favorites")
                    return key;
            return VXExploreKey();
        }();
        QVERIFY(scene.second.openCategory(VXNDModelAdapter::keyToUuid(favorites)));
        QVERIFY(QTest::qWaitFor([&] { return scene.second.gridNames() == QStringList{"Film"}; }));
    }
};

} // namespace

VX_TEST_SUITE(PresetStoreReachTest)
#include "PresetStoreReachTest.moc"
