/*
 * Drives the quick view's preset controller over a small folder tree and checks what clicks, the
 * click timer and keys lead to: a folder opening, a photo being activated, or a key being left to
 * the dialog. QuickView builds the catalogue, the view and the controller in the order that the
 * controller needs, and each test first opens Trips. The tests poll the controller's sorted keys
 * until the expected number is there, since that number tells which folder is shown. A subclass
 * exposes protected state, so that the timer and the path of opened folders can be read.
 */
#include "../kvr/PresetCatalogue.h"

#include <support/Suite.h>
#include <support/TestBrowser.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QSignalSpy>
#include <QTest>

namespace {

/// What the tests need of the protected interface.
class Controller : public VeskPresetBrowserControllerQVB
{
public:
    using VeskPresetBrowserControllerQVB::clickTimerSlot;
    using VeskPresetBrowserControllerQVB::mClickTimer;
    using VeskPresetBrowserControllerQVB::mContainerKey;
    using VeskPresetBrowserControllerQVB::mDescendedContainers;
    using VeskPresetBrowserControllerQVB::mSelection;
    using VeskPresetBrowserControllerQVB::VeskPresetBrowserControllerQVB;
};

/// Folders "Trips" and "Day" inside it, each with photos, browsed outside preset mode unless asked.
struct QuickView
{
    explicit QuickView(bool inPresetMode = false)
    {
        catalogue.mPresetMode = inPresetMode;
        trips = catalogue.addCategory("Trips");
        day = catalogue.addCategory("Day", trips);
        for (const char* name : {"Beach", "Dune"})
            photos.push_back(catalogue.addPreset(name, trips));
        // Trips ends up with three entries, the folder Day and the two photos, and Day with one.
        // These are the counts 3 and 1 that the tests wait for.
        catalogue.addPreset("Noon", day);

        // The controller reads the model's mode as it takes the model.
        controller = std::make_unique<Controller>(3, &view, &catalogue);
        // As the dialog does, for the single selection that goes with it.
        controller->setModel(&catalogue, false, {});
        controller->activate();
        // The tests click at the centre of an item's place in the view, so the view gets its grid
        // layout and size before a folder is opened.
        view.setGridMode(GridMode::VerticalGrid);
        view.resize(420, 300);
        controller->makeViewCurrent();
        view.show();
    }

    void open(const VXExploreKey& inFolder, size_t inCount)
    {
        controller->openContainer({inFolder});
        QVERIFY(QTest::qWaitFor([&] { return controller->sortedKeys().size() == inCount; }));
    }

    /// The quick view's grid leaves keys to its dialog, which hands them on.
    void press(Qt::Key inKey)
    {
        QKeyEvent event(QEvent::KeyPress, inKey, Qt::NoModifier);
        controller->keyPressed(&event);
    }

    QPoint centreOf(const VXExploreKey& inKey) { return Test::centreOf(controller->getBrowserItemByID(inKey)); }

    // Members are destroyed in reverse order, so the controller goes first, while the view and the
    // catalogue that it was given by address still exist.
    Test::PresetCatalogue catalogue;
    VXExploreKey trips, day;
    std::vector<VXExploreKey> photos;
    VeskGraphicsView view;
    std::unique_ptr<Controller> controller;
};

class QuickViewControllerTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void aFolderOpensOnADoubleClickWithItsParentOnTheWayBack()
    {
        QuickView quick;
        quick.open(quick.trips, 3);
        QSignalSpy cleared(quick.controller.get(), &VeskBrowserController::clearMetaDataPanelSignal);

        // A single click selects the folder, and the timer that it starts then does nothing.
        QTest::mouseClick(quick.view.viewport(), Qt::LeftButton, {}, quick.centreOf(quick.day));
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(quick.controller->mClickTimer.get()->interval(), 400);
        QTRY_VERIFY(!quick.controller->mClickTimer.isActive());
        QCOMPARE(quick.controller->sortedKeys().size(), size_t(3));

        // The signal is emitted by hand in place of a real double click, so this covers the
        // controller's answer and not the view's handling of the mouse.
        Q_EMIT quick.view.doubleClickedItemPos(quick.centreOf(quick.day));
        QTRY_COMPARE(quick.controller->sortedKeys().size(), size_t(1));
        // The path holds the open folder itself as its last entry, after the one above it: Trips,
        // then Day.
        QCOMPARE(quick.controller->mDescendedContainers, (QList{quick.trips, quick.day}));

        // Ctrl+Up goes back the way it came.
        QTest::keyPress(&quick.view, Qt::Key_Control, Qt::ControlModifier);
        // This sends Up with no modifier, so the controller has to know of Control from the press
        // that the view got just before; the release comes only after Up for the same reason.
        quick.press(Qt::Key_Up);
        QTest::keyRelease(&quick.view, Qt::Key_Control, Qt::NoModifier);
        QTRY_COMPARE(quick.controller->sortedKeys().size(), size_t(3));
        QCOMPARE(quick.controller->mContainerKey, quick.trips);
    }

    void photosActivateOnADoubleClickUnlessSeveralAreSelected()
    {
        QuickView quick;
        quick.open(quick.trips, 3);
        QSignalSpy activated(quick.controller.get(), &VeskBrowserController::activateItemSignal);
        QSignalSpy preview(quick.controller.get(), &VeskBrowserController::doubleClickPreviewSignal);
        QSignalSpy multiple(quick.controller.get(), &VeskBrowserController::openMultipleSelectedSignal);

        // Outside preset mode a single click on a photo starts no timer.
        QTest::mouseClick(quick.view.viewport(), Qt::LeftButton, {}, quick.centreOf(quick.photos[0]));
        QVERIFY(!quick.controller->mClickTimer.isActive());

        Q_EMIT quick.view.doubleClickedItemPos(quick.centreOf(quick.photos[0]));
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<VXExploreKey>(), quick.photos[0]);

        const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
        quick.controller->mSelection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrivate, 0}));
        // With Beach and Dune both selected, a double click on Dune alone reports the two
        // together, in the order Beach, Dune. The activation count stays at the 1 from the earlier
        // double click.
        for (const VXExploreKey& photo : quick.photos)
            quick.controller->mSelection->select(photo, kVXSelected, 0, false);
        Q_EMIT quick.view.doubleClickedItemPos(quick.centreOf(quick.photos[1]));
        QTRY_COMPARE(multiple.count(), 1);
        QCOMPARE(multiple.at(0).at(0).value<std::vector<VXExploreKey>>(), quick.photos);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(preview.count(), 0);
    }

    void escapeIsLeftToTheDialogAndReturnOpensTheSelectedFolder()
    {
        QuickView quick;
        quick.open(quick.trips, 3);
        QList<int> reachedTheEngine;
        quick.controller->setKeyOverride([&](QKeyEvent* inEvent) {
            reachedTheEngine << inEvent->key();
            return false;
        });

        quick.press(Qt::Key_Escape);
        QVERIFY(reachedTheEngine.isEmpty());

        quick.controller->selectBrowseItem(quick.day, false, kVXMostSelected);
        quick.press(Qt::Key_Return);
        QTRY_COMPARE(quick.controller->sortedKeys().size(), size_t(1));
        QVERIFY(reachedTheEngine.isEmpty());

        quick.press(Qt::Key_Right);
        // Right does arrive, which shows that the override is in place and that the empty list
        // after Escape and Return means those keys were kept from it.
        QCOMPARE(reachedTheEngine, QList<int>{Qt::Key_Right});
    }

    void inPresetModeACategoryOpensAfterASingleClick()
    {
        QuickView quick(true);
        quick.open(quick.trips, 3);
        quick.controller->selectBrowseItem(quick.day, false, kVXMostSelected);
        // Calling the slot directly stands for the timer running out, without the 400 ms wait. In
        // the first test, outside preset mode, the same timer leaves the selected folder closed.
        quick.controller->clickTimerSlot();
        QTRY_COMPARE(quick.controller->sortedKeys().size(), size_t(1));
        QCOMPARE(quick.controller->mDescendedContainers, (QList{quick.trips, quick.day}));
    }
};

} // namespace

VX_TEST_SUITE(QuickViewControllerTest)
#include "QuickViewControllerTest.moc"
