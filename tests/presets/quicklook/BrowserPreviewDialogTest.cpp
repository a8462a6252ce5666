/*
 * Drives a quick-look preview dialog as a user or its controller would, with keys, clicks and
 * directly emitted signals, and checks how it closes, what its crumbs say and what its grid holds.
 * Each test builds its own Look, which fills a catalogue first and then opens a dialog on one
 * category of it. A close ends the dialog later, from the event loop, so tests attach a signal spy
 * before they trigger the close and then wait on it. The catalogue's counters show which cleanup
 * calls the dialog made on its model.
 */
#include "../kvr/PresetCatalogue.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/location/VeskBrowseBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseOptionsBar.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/sliders/VeskGridViewSliderWidget.h>
#include <vxwidgets/presets/quicklook/VeskBrowserPreviewDialog.h>
#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>

#include <QBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

/// Counts the drops of queued thumbnails that an accepting close asks for.
class CountingCatalogue : public Test::PresetCatalogue
{
public:
    // Both values of inAll count alike. The call still goes on to the base class, so the catalogue
    // behaves as it would without the counter.
    void clearWaitingQueue(bool inAll) override
    {
        ++cleared;
        Test::PresetCatalogue::clearWaitingQueue(inAll);
    }
    void clearLocalResizedImageCache() override
    {
        ++resized;
        Test::PresetCatalogue::clearLocalResizedImageCache();
    }

    int cleared = 0;
    /// How often a resize of the dialog dropped the scaled thumbnails.
    int resized = 0;
};

/// A category of three presets, and a dialog over it that is not shown yet.
struct Look
{
    // Members are destroyed in reverse order, so the dialog goes before the catalogue whose
    // address it was given. Keep the catalogue declared above the dialog.
    CountingCatalogue catalogue;
    VXExploreKey landscapes;
    // Keys in the order of insertion: 0 is Alpine, 1 is Dusk and 2 is Coast. Tests pick presets by
    // these indexes.
    std::vector<VXExploreKey> presets;
    std::unique_ptr<VeskBrowserPreviewDialog> dialog;

    // Without a model the dialog gets a null catalogue, but the category and presets are still
    // created, so tests have valid keys to send in both cases.
    explicit Look(bool inWithModel = true, int inColumns = 5)
    {
        landscapes = catalogue.addCategory("Landscapes");
        for (const char* name : {"Alpine", "Dusk", "Coast"})
            presets.push_back(catalogue.addPreset(name, landscapes));
        dialog = std::make_unique<VeskBrowserPreviewDialog>(inWithModel ? &catalogue : nullptr, landscapes, inColumns,
                                                            QString());
        // Opening the category has dropped queued thumbnails already; count only what comes after.
        catalogue.cleared = 0;
    }

    VeskPresetBrowserControllerQVB& controller() const { return *dialog->browserController(); }
    VeskGridViewSliderWidget* slider() const
    {
        // The lookup goes by type and object name and gives null when nothing matches, so renaming
        // the child in the dialog breaks the tests that use it.
        return dialog->findChild<VeskGridViewSliderWidget*>("mGridViewSliderWidget");
    }
    VeskBrowseOptionsBar* optionsBar() const { return dialog->findChild<VeskBrowseOptionsBar*>("mOptionsBar"); }

    /// The texts of the crumbs that the options bar holds.
    QStringList crumbs(QSignalSpy& inSpy) const
    {
        QStringList texts;
        // With no signal recorded the result is empty, just as it is after the crumbs are cleared.
        // An empty result proves a clearing only when an earlier call returned some crumbs.
        if (inSpy.isEmpty())
            return texts;
        // Each signal carries the whole trail as pairs of text and key, so the last one is the
        // current state and earlier ones can be ignored.
        const auto list = inSpy.last().at(0).value<QList<std::pair<QString, QVariant>>>();
        for (const auto& crumb : list)
            texts << crumb.first;
        return texts;
    }
};

// Qt Test calls a slot ending in _data first to get the rows, then runs the slot of the same name
// once for each row. Every row therefore starts with a fresh Look.
class BrowserPreviewDialogTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void formHasItsPartsAndTheSliderStartsAtTheColumnCount()
    {
        // Seven differs from the fixture's default of five, so the slider and the controller can
        // match it only by taking the constructor's argument.
        Look look(true, 7);
        QCOMPARE(look.dialog->objectName(), "VeskBrowserPreviewDialog");
        QCOMPARE(look.dialog->windowTitle(), "Dialog");
        QCOMPARE(look.dialog->size(), QSize(575, 340));
        QCOMPARE(look.slider()->minimum(), 3);
        QCOMPARE(look.slider()->maximum(), 12);
        QCOMPARE(look.slider()->value(), 7);
        QCOMPARE(look.controller().getNumColumns(), 7);
        QCOMPARE(look.controller().mode(), VKGVMode::QuickView);
        QCOMPARE(look.dialog->model(), &look.catalogue);
        QCOMPARE(look.dialog->findChild<VeskButton*>("mCloseButton")->text(), "Close");
        QVERIFY(look.dialog->findChild<QTimer*>("mDialogInitTimer"));
        // Each bar is its controls with one spacer between them that takes the spare room.
        for (const auto& [name, count] : {std::pair{"horizontalLayout_2", 2}, std::pair{"mBottomFrameLayout", 3}}) {
            const auto* bar = look.dialog->findChild<QBoxLayout*>(name);
            QCOMPARE(bar->count(), count);
            // Index 1 is the last item of the bar with two items and the middle one of the bar
            // with three.
            QVERIFY(bar->itemAt(1)->spacerItem());
            QCOMPARE(bar->stretch(1), 1);
        }

        // It opens on the category that it was given, and shows its presets once shown.
        QCOMPARE(look.controller().itemCount(), 3);
        QVERIFY(Test::showAndActivate(*look.dialog));
        // Cells get their places while events are processed, so this polls with the event loop
        // running until every preset reports a position. The position itself is not used, only
        // whether there is one.
        QVERIFY(QTest::qWaitFor([&] {
            QPointF position;
            return std::ranges::all_of(look.presets, [&](const VXExploreKey& inKey) {
                return look.controller().browserItemViewportPosition(inKey, position);
            });
        }));
    }

    void everyRejectingCloseHidesTheCellsAndEndsLater_data()
    {
        // The test compares these words in a chain whose last branch handles the crumb, so a new
        // way to close needs a branch of its own or it would run as a crumb click.
        QTest::addColumn<QString>("way");
        QTest::newRow("close button") << "button";
        QTest::newRow("escape") << "escape";
        QTest::newRow("setReject") << "call";
        QTest::newRow("crumb without location") << "crumb";
    }

    void everyRejectingCloseHidesTheCellsAndEndsLater()
    {
        QFETCH(QString, way);
        Look look;
        QVERIFY(Test::showAndActivate(*look.dialog));
        QSignalSpy finished(look.dialog.get(), &QDialog::finished);
        if (way == "button")
            QTest::mouseClick(look.dialog->findChild<VeskButton*>("mCloseButton"), Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(look.dialog.get(), Qt::Key_Escape);
        else if (way == "call")
            look.dialog->setReject();
        else
            Q_EMIT look.optionsBar()->breadcrumbClicked(VXExploreKey());
        // The window stays a moment after its cells have gone.
        QCOMPARE(finished.count(), 0);
        // wait() succeeds only for a signal that arrives while it is waiting. The check for zero
        // just above rules out that the dialog had already ended within the call that closed it.
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        // The constructor of Look set this counter to zero, so zero here means that rejecting made
        // no request to drop queued thumbnails.
        QCOMPARE(look.catalogue.cleared, 0);
        QVERIFY(!look.dialog->getSelectedItemKey().isValid());
    }

    void activatingAPresetAcceptsWithItsKey_data()
    {
        QTest::addColumn<bool>("withModel");
        QTest::addColumn<int>("cleared");
        QTest::newRow("model") << true << 1;
        // The catalogue is not handed to the dialog in this row, so its counter has to stay at
        // zero while the accept still succeeds.
        QTest::newRow("no model") << false << 0;
    }

    void activatingAPresetAcceptsWithItsKey()
    {
        QFETCH(bool, withModel);
        QFETCH(int, cleared);
        Look look(withModel);
        QVERIFY(Test::showAndActivate(*look.dialog));
        QSignalSpy finished(look.dialog.get(), &QDialog::finished);
        // Emitting the controller's signal directly stands for activating a cell and needs no cell
        // to be laid out yet.
        Q_EMIT look.controller().activateItemSignal(look.presets[1]);
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(look.dialog->getSelectedItemKey(), look.presets[1]);
        QCOMPARE(look.catalogue.cleared, cleared);
    }

    void crumbsThatArriveHiddenAreShownInOrderAndAResetDropsEarlierOnes()
    {
        Look look;
        auto* bar = look.optionsBar()->breadcrumbBar();
        QSignalSpy changed(bar, &VeskBrowseBreadcrumbBar::breadcrumbsChanged);
        const VXExploreKey top = Test::PresetCatalogue::keyOf("top");
        // The first argument asks for a reset. The third signal below resets, which drops the two
        // texts before it; "Landscapes" is then appended and the empty text adds nothing, so two
        // crumbs remain.
        Q_EMIT look.controller().addJumpItemSignal(true, top, "Dropped");
        Q_EMIT look.controller().addJumpItemSignal(false, look.landscapes, "Also dropped");
        Q_EMIT look.controller().addJumpItemSignal(true, top, "Presets");
        Q_EMIT look.controller().addJumpItemSignal(false, look.landscapes, "Landscapes");
        Q_EMIT look.controller().addJumpItemSignal(false, look.landscapes, QString());
        QVERIFY(Test::showAndActivate(*look.dialog));
        QCOMPARE(look.crumbs(changed), QStringList({"Presets", "Landscapes"}));

        // Shown, an empty text adds nothing, and only a reset clears.
        Q_EMIT look.controller().addJumpItemSignal(false, top, QString());
        QCOMPARE(look.crumbs(changed), QStringList({"Presets", "Landscapes"}));
        // A reset with an empty text clears the trail and adds nothing. Two crumbs were held just
        // before, so the empty list comes from a new signal.
        Q_EMIT look.controller().addJumpItemSignal(true, top, QString());
        QCOMPARE(look.crumbs(changed), QStringList());
    }

    void aNewLookStartsANewTrail()
    {
        // As the preset browser reuses the dialog: reinitialised on no location, then told what to open.
        Look look;
        const VXExploreKey portraits = look.catalogue.addCategory("Portraits");
        // Studio lies inside Portraits, so opening it has to give a trail of two crumbs, parent
        // first.
        const VXExploreKey studio = look.catalogue.addCategory("Studio", portraits);
        look.catalogue.addPreset("Softbox", studio);
        QSignalSpy changed(look.optionsBar()->breadcrumbBar(), &VeskBrowseBreadcrumbBar::breadcrumbsChanged);
        QSignalSpy finished(look.dialog.get(), &QDialog::finished);
        QVERIFY(Test::showAndActivate(*look.dialog));
        QCOMPARE(look.crumbs(changed), QStringList{"Landscapes"});
        look.dialog->setReject();
        // The first look has to end before the dialog is set up again, since the close finishes
        // only once events run.
        QVERIFY(finished.wait());

        QVERIFY(look.dialog->reinitialize(&look.catalogue, {}));
        QCOMPARE(look.controller().openContainer({studio}), kVXSuccess);
        QVERIFY(Test::showAndActivate(*look.dialog));
        // The crumb of the first look must be gone. The extra parentheses keep the preprocessor
        // from splitting the macro's argument at the comma, which braces alone do not prevent.
        QCOMPARE(look.crumbs(changed), (QStringList{"Portraits", "Studio"}));
    }

    void searchResultsLeaveOneCrumbWhoseClickCloses()
    {
        Look look;
        QVERIFY(Test::showAndActivate(*look.dialog));
        // The spy is attached after showing, so it records only the crumbs that the search results
        // cause.
        QSignalSpy changed(look.optionsBar()->breadcrumbBar(), &VeskBrowseBreadcrumbBar::breadcrumbsChanged);
        VXRef<VeskBrowserControllerScene> results;
        QString message;
        // A scene made from Landscapes serves as the search results, which is why three items are
        // expected below.
        QCOMPARE(look.catalogue.createScene(nullptr, look.landscapes, *results.out(), message, false), kVXSuccess);
        look.dialog->showMultiSearchResults(results.get());
        QCOMPARE(look.controller().itemCount(), 3);
        QCOMPARE(look.crumbs(changed), QStringList({"Search Results"}));
        const auto list = changed.last().at(0).value<QList<std::pair<QString, QVariant>>>();
        QSignalSpy finished(look.dialog.get(), &QDialog::finished);
        // The click sends back the key that the dialog itself put into the crumb, unpacked from
        // its variant, so the test does not assume what that key looks like.
        Q_EMIT look.optionsBar()->breadcrumbClicked(VXExploreKey::fromVariant(list.at(0).second));
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void aCrumbGoesBackToItsPlaceUnlessItsKeyIsAGuid_data()
    {
        QTest::addColumn<bool>("isGuid");
        QTest::addColumn<int>("shown");
        // Landscapes holds three presets and a category; a crumb whose key is a guid names no place of its own, and
        // takes the grid back to the top, which holds Landscapes alone.
        QTest::newRow("place") << false << 4;
        QTest::newRow("guid") << true << 1;
    }

    void aCrumbGoesBackToItsPlaceUnlessItsKeyIsAGuid()
    {
        QFETCH(bool, isGuid);
        QFETCH(int, shown);
        Look look;
        const VXExploreKey alpine = look.catalogue.addCategory("Alpine", look.landscapes);
        look.catalogue.addPreset("Glacier", alpine);
        // The dialog starts one level below Landscapes, so the crumb leads to a place other than
        // the one being shown.
        QVERIFY(look.dialog->reinitialize(&look.catalogue, alpine));
        QVERIFY(Test::showAndActivate(*look.dialog));

        VXExploreKey crumb;
        // The value and origin are those of Landscapes in both rows. Only the guid flag differs,
        // so it alone decides where the click leads.
        crumb.set(look.landscapes.value(), false, isGuid, look.landscapes.origin());
        Q_EMIT look.optionsBar()->breadcrumbClicked(crumb);
        QCOMPARE(look.controller().itemCount(), shown);
        QVERIFY(look.dialog->isVisible());
    }

    void plusAndMinusChangeTheColumnsWithinTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("columns");
        // Plus means larger cells and so fewer columns: 5 becomes 4. Minus goes the other way,
        // from 5 to 6.
        QTest::newRow("plus") << 5 << int(Qt::Key_Plus) << 4;
        QTest::newRow("equal") << 5 << int(Qt::Key_Equal) << 4;
        QTest::newRow("minus") << 5 << int(Qt::Key_Minus) << 6;
        QTest::newRow("underscore") << 5 << int(Qt::Key_Underscore) << 6;
        // 3 and 12 are the ends of the slider's range, where a further step leaves the value as it
        // is.
        QTest::newRow("plus at the least") << 3 << int(Qt::Key_Plus) << 3;
        QTest::newRow("minus at the most") << 12 << int(Qt::Key_Minus) << 12;
    }

    void plusAndMinusChangeTheColumnsWithinTheRange()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, columns);
        Look look(true, start);
        QVERIFY(Test::showAndActivate(*look.dialog));
        QTest::keyClick(look.dialog.get(), Qt::Key(key));
        // The slider and the controller each hold a column count, and a key has to change both
        // together.
        QCOMPARE(look.slider()->value(), columns);
        QCOMPARE(look.controller().getNumColumns(), columns);
    }

    void aCloseBeforeTheFirstLookEndsWithoutLaunching()
    {
        Look look;
        QSignalSpy launched(look.dialog.get(), &VeskBrowserPreviewDialog::qvbLaunchedSignal);
        QSignalSpy finished(look.dialog.get(), &QDialog::finished);
        // Plain show() is used here instead of the helper that waits for activation, so that the
        // close comes before the dialog has had its first look.
        look.dialog->show();
        look.dialog->setReject();
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QCOMPARE(launched.count(), 0);
        // The first look, which comes after the close, ends nothing a second time.
        QVERIFY(!finished.wait(200));

        // Nor does it end the next showing when that follows at once.
        look.dialog->show();
        look.dialog->setReject();
        QVERIFY(finished.wait());
        look.dialog->show();
        // This showing is not closed, so its launch has to arrive even though the showing before
        // it was cancelled.
        QVERIFY(launched.wait());
        QVERIFY(!finished.wait(200));
        // One end for each of the two setReject() calls, and none for the last showing.
        QCOMPARE(finished.count(), 2);
        QVERIFY(look.dialog->isVisible());
    }

    void aDialogThatEndedRunsAgain()
    {
        Look look;
        QSignalSpy launched(look.dialog.get(), &VeskBrowserPreviewDialog::qvbLaunchedSignal);
        QSignalSpy finished(look.dialog.get(), &QDialog::finished);
        QVERIFY(Test::showAndActivate(*look.dialog));
        QVERIFY(launched.wait());
        QTest::keyClick(look.dialog.get(), Qt::Key_Escape);
        QVERIFY(finished.wait());

        // Shown again, it looks afresh, shows its cells, and every way out ends it once more.
        QVERIFY(Test::showAndActivate(*look.dialog));
        // The launch may already have come while the dialog was being activated, and wait() would
        // miss it then, so the count is checked first.
        QVERIFY(launched.count() == 2 || launched.wait());
        QPointF position;
        QVERIFY(
            QTest::qWaitFor([&] { return look.controller().browserItemViewportPosition(look.presets[2], position); }));
        Q_EMIT look.controller().activateItemSignal(look.presets[2]);
        QVERIFY(finished.wait());
        QCOMPARE(finished.count(), 2);
        // Entry 0 is the rejection by Escape from the first run; entry 1 belongs to this run.
        QCOMPARE(finished.at(1).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(look.dialog->getSelectedItemKey(), look.presets[2]);
    }

    void controlLeftFromACategoryReturnsToTheTop()
    {
        Look look;
        const VXExploreKey alpine = look.catalogue.addCategory("Alpine", look.landscapes);
        const VXExploreKey glacier = look.catalogue.addPreset("Glacier", alpine);
        QVERIFY(look.dialog->reinitialize(&look.catalogue, alpine));
        QCOMPARE(look.controller().itemCount(), 1);
        QCOMPARE(look.controller().firstKey(), glacier);
        QVERIFY(Test::showAndActivate(*look.dialog));

        // Without Control the arrow moves in the grid and leaves the place alone.
        QTest::keyClick(look.dialog.get(), Qt::Key_Left);
        QCOMPARE(look.controller().firstKey(), glacier);
        // The crumb before is Landscapes, a category: like every crumb of a category it leads back to the top.
        QTest::keyClick(look.dialog.get(), Qt::Key_Left, Qt::ControlModifier);
        // Alpine and the top both hold a single item, so the count alone cannot tell them apart;
        // the first key does.
        QCOMPARE(look.controller().itemCount(), 1);
        QCOMPARE(look.controller().firstKey(), look.landscapes);
        QVERIFY(look.dialog->isVisible());
        // The keyboard's state follows the last key event.
        QTest::keyClick(look.dialog.get(), Qt::Key_Shift);
    }

    void aResizeToTheSizeLastHandledDoesNothing()
    {
        // The size last handled is one for all dialogs, so a second dialog of that size lays out nothing.
        const QSize size(611, 377);
        Look first;
        QVERIFY(Test::showAndActivate(*first.dialog));
        // Showing the dialog may resize it too, so the count starts again just before the resize
        // under test.
        first.catalogue.resized = 0;
        first.dialog->resize(size);
        QCOMPARE(first.catalogue.resized, 1);
        first.dialog->hide();

        Look second;
        QVERIFY(Test::showAndActivate(*second.dialog));
        second.catalogue.resized = 0;
        second.dialog->resize(size);
        QCOMPARE(second.catalogue.resized, 0);
        // A width of 621 instead of 611 differs from the size last handled, so this resize drops
        // the scaled thumbnails once.
        second.dialog->resize(size + QSize(10, 0));
        QCOMPARE(second.catalogue.resized, 1);
    }
};

} // namespace

// The suite class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included
// here, after the class is defined.
VX_TEST_SUITE(BrowserPreviewDialogTest)
#include "BrowserPreviewDialogTest.moc"
