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

    QStringList topLevelNames(const BrowserOverStore& inBrowser) const
    {
        QStringList names;
        for (const VXExploreKey& key : inBrowser.controller().getSortedTopLevelContainersList())
            names << inBrowser.adapter->labelForItem(key, VeskBrowserLabelType::Name);
        return names;
    }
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
        scene.second.browser->addCOBStackedContentsView();
        QVERIFY(Test::showAndActivate(*scene.first.browser) && Test::showAndActivate(*scene.second.browser));
        scene.second.views().showView(2);
        QVERIFY(scene.second.openCategory(scene.looks));
        auto* list = scene.second.browser->findChild<VeskKVRContentsListWidget*>();
        QVERIFY(list);
        const auto rows = [list] {
            QStringList texts;
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
            return texts;
        };
        QVERIFY(QTest::qWaitFor([&] { return rows() == QStringList{"Film", "Warm"}; }));

        // The first browser shows the preset among the results of a search when it is renamed.
        QTest::keyClicks(&scene.first.searchEdit(), "fil");
        QVERIFY(QTest::qWaitFor([&] { return scene.first.gridNames() == QStringList{"Film"}; }));
        const QImage before = TwoBrowsers::tileName(scene.first, scene.film);
        QVERIFY(!before.isNull());

        scene.first.context->undoStack.push(new VXNDUndoCmdRenamePreset(scene.film, "Silver"));
        QVERIFY(QTest::qWaitFor([&] { return rows() == QStringList{"Silver", "Warm"}; }));
        QVERIFY(QTest::qWaitFor([&] {
            const QImage after = TwoBrowsers::tileName(scene.first, scene.film);
            return !after.isNull() && after != before;
        }));

        scene.first.context->undoStack.undo();
        QVERIFY(QTest::qWaitFor([&] { return rows() == QStringList{"Film", "Warm"}; }));
        QVERIFY(QTest::qWaitFor([&] { return TwoBrowsers::tileName(scene.first, scene.film) == before; }));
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
