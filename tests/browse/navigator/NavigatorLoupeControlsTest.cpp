/*
 * Tests the widget that puts info, navigator, history, histogram and snapshots pages beside a main
 * photo view. Init connects it to a view controller and a navigator controller; after that the
 * selected tab decides the page, the navigator's mode and whether the loupe overlay is active.
 * Mouse moves over the main view then feed the colour read-out, and repainting it brings the
 * clipping toggles in line with the controller. Other tests swap, outlive or leave out the
 * controllers, to show that the widget lets go of them and works without them.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/edits/IUserSnapshotCtrlr.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxcore/view/VXCoreViewControllerNav.h>
#include <vxcore/view/VXCoreViewOverlayTool.h>
#include <vxwidgets/browse/info/VeskInfoNavigator.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupeControlsWidget.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/editors/histogram/VeskHistogramView.h>
#include <vxwidgets/services/history/VeskHistoryView.h>
#include <vxwidgets/services/history/VeskSnapshotsView.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

using namespace Test;

// Half the photo's size in both directions, so the fitted scale is exactly 0.5 and a point in the
// view lies at twice its coordinates in the photo: (50, 25) reads the photo at (100, 50), inside
// the red quadrant.
constexpr QSize kViewSize(200, 100);

/// Red, green, blue and grey quadrants.
QImage quadrants()
{
    // Each quadrant is one flat colour, so a small rounding of the pointer's position cannot
    // change the expected read-out. Red is top left, green top right, blue bottom left and grey
    // bottom right.
    QImage photo(400, 200, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.fillRect(0, 0, 200, 100, QColor(200, 40, 40));
    painter.fillRect(200, 0, 200, 100, QColor(40, 200, 40));
    painter.fillRect(0, 100, 200, 100, QColor(40, 40, 200));
    painter.fillRect(200, 100, 200, 100, QColor(120, 120, 120));
    return photo;
}

/// A main view over the photo and the navigator widget on its controllers, as an editor sets them up.
struct Host
{
    Host()
    {
        mainView.resize(kViewSize);
        controller->setView(&mainView);
        controller->setSource(source.get());
        widget.resize(276, 253);
        widget.init(controller.get(), nav.get());
    }

    // Joins the three values into text such as "200 40 40". The children are looked up as labels
    // although their names end in LineEdit.
    QString readout() const
    {
        QStringList values;
        for (const char* name : {"mRLineEdit", "mGLineEdit", "mBLineEdit"})
            values << widget.findChild<QLabel*>(name)->text();
        return values.join(u' ');
    }
    QString page() const { return widget.findChild<QStackedWidget*>("mStackedWidget")->currentWidget()->objectName(); }
    VeskToolButton* dark() const { return widget.findChild<VeskToolButton*>("mClipDarkButton"); }
    VeskToolButton* light() const { return widget.findChild<VeskToolButton*>("mClipLightButton"); }
    VeskHistogramView* histogram() const { return widget.findChild<VeskHistogramView*>("HistogramView"); }
    VXCoreView* navigatorView() const { return widget.findChild<VXCoreView*>("Navigator"); }
    VXCoreViewOverlayTool* loupe() const { return mainView.layer("Loupe Tool"); }
    // Dark comes first and light second, each as 1 or 0, so "1 0" would mean that the two toggles
    // disagree.
    QString clipStates() const { return QStringLiteral("%1 %2").arg(dark()->isChecked()).arg(light()->isChecked()); }

    // The order matters: members are destroyed in reverse, so the widget goes first, while the
    // controllers and the main view it was connected to still exist.
    VXCoreView mainView;
    VXRef<VXCorePhotoImageSource> source = makeRef<VXCorePhotoImageSource>(quadrants());
    VXRef<VXCoreViewController> controller = makeRef<VXCoreViewController>();
    VXRef<VXCoreViewControllerNav> nav = makeRef<VXCoreViewControllerNav>();
    VeskNavigatorLoupeControlsWidget widget;
};

/// Counts new snapshots; holds none.
struct Snapshots : IUserSnapshotCtrlr
{
    void newUserSnapshot() override { ++created; }
    void deleteUserSnapshot(TQStackUserSnapshot*) override {}
    void renameUserSnapshot(TQStackUserSnapshot*) override {}
    void updateUserSnapshot(TQStackUserSnapshot*) override {}
    void applyUserSnapshot(TQStackUserSnapshot*) override {}
    TQStackUserSnapshot* userSnapshotAt(int) override { return nullptr; }
    int userSnapshotCount() const override { return 0; }
    void registerChangeCallback(std::function<void()>) override {}
    bool canCreateVersions() const override { return false; }
    void createVersionFromUserSnapshot(TQStackUserSnapshot*) override {}
    int created = 0;
};

// Calls the slot by its name, as a string. The result is false when no slot matches the name and
// argument type, so callers verify it; otherwise a renamed slot would go unnoticed.
bool zoomTo(VeskNavigatorLoupeControlsWidget& ioWidget, VXPreviewZoomStop inStop)
{
    return QMetaObject::invokeMethod(&ioWidget, "onNavigatorZoomStopChanged", Q_ARG(VXPreviewZoomStop, inStop));
}

class NavigatorLoupeControlsTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void buildsItsPagesAndHandsItsViewsToTheNavigator()
    {
        Host host;
        // No tab has been selected yet, so this is the page that init leaves showing.
        QCOMPARE(host.page(), "mPageInfo");
        QStringList pages;
        const auto* stack = host.widget.findChild<QStackedWidget*>("mStackedWidget");
        for (int index = 0; index < stack->count(); ++index)
            pages << stack->widget(index)->objectName();
        QCOMPARE(pages,
                 QStringList({"mPageInfo", "mPageNavigator", "mPageHistory", "mPageHistogram", "mPageSnapshots"}));

        QCOMPARE(host.nav->navigatorView(), host.navigatorView());
        // The histogram is also the navigator's delegate. It is compared through the interface
        // type because a cast to one of several base classes can change the pointer.
        QCOMPARE(host.nav->delegate(), static_cast<IVXCoreViewControllerNavDelegate*>(host.histogram()));
        QCOMPARE(host.nav->viewController(), host.controller.get());
        QCOMPARE(host.controller->toolLayers(), std::vector<VXCoreViewOverlayTool*>({host.loupe()}));
        // The loupe is in place from the start but inactive. Only the histogram page turns it on.
        QVERIFY(!host.loupe()->isEnabled() && !host.loupe()->isVisible());
        QCOMPARE(host.dark()->toolTip(), "Show clipping view");
        // Both sides must exceed 20, because the clickable area checked below is inset by 10 on
        // each side and would otherwise be empty.
        QVERIFY(host.dark()->width() > 20 && host.dark()->height() > 20);

        // The histogram draws the main view's photo once its page shows.
        host.widget.onTabSelected(kHistogramTabName);
        QVERIFY(showAndActivate(host.widget));
        // The image may arrive some time after the page is shown, so this waits for it. The
        // geometry is read afterwards, when the layout has settled.
        QTRY_VERIFY(host.histogram()->shownImage());
        const QRect darkRect = host.dark()->geometry();
        QCOMPARE(darkRect.topLeft(), QPoint(3, 0));
        // right() is the last column inside the button, so three columns stay free at the edge,
        // matching the 3 on the left: at a width of 200 it is 196, leaving 197 to 199.
        QCOMPARE(host.light()->geometry().right(), host.histogram()->width() - 4);
        QCOMPARE(host.histogram()->shadowClippingButtonRect(), darkRect.adjusted(10, 10, -10, -10));
        QCOMPARE(host.histogram()->highlightClippingButtonRect(), host.light()->geometry().adjusted(10, 10, -10, -10));
        QCOMPARE(host.navigatorView()->image().size(), QSize(400, 200));
    }

    // Mode is 1 for the navigator page, 2 for the histogram and 0 for the others. Regions counts
    // how often the controller reports its visible region during the switch.
    void selectsPageModeAndLoupeByTabName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("loupe");
        QTest::addColumn<int>("regions");

        QTest::newRow("Nav") << "Nav"
                             << "mPageNavigator" << 1 << false << 1;
        QTest::newRow("Histogram") << "Histogram"
                                   << "mPageHistogram" << 2 << true << 0;
        QTest::newRow("Info") << "Info"
                              << "mPageInfo" << 0 << false << 1;
        QTest::newRow("History") << "History"
                                 << "mPageHistory" << 0 << false << 1;
        QTest::newRow("Snapshots") << "Snapshots"
                                   << "mPageSnapshots" << 0 << false << 1;
        // Names are matched with regard to case. One that matches no tab, the empty one included,
        // selects the histogram page.
        QTest::newRow("another case") << "nav"
                                      << "mPageHistogram" << 2 << true << 0;
        QTest::newRow("unknown") << "Levels"
                                 << "mPageHistogram" << 2 << true << 0;
        QTest::newRow("empty") << ""
                               << "mPageHistogram" << 2 << true << 0;
    }

    void selectsPageModeAndLoupeByTabName()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(int, mode);
        QFETCH(bool, loupe);
        QFETCH(int, regions);

        Host host;
        // Each row starts from the histogram page, and the spy is attached after this first
        // switch. Leaving the page therefore counts one report, while selecting it again, also
        // through an unknown name, counts none.
        host.widget.onTabSelected("Histogram");
        QSignalSpy reported(host.controller.get(), &VXCoreViewController::roiChangedRI);
        host.widget.onTabSelected(name);
        QCOMPARE(host.page(), page);
        QCOMPARE(host.nav->mode(), mode);
        QCOMPARE(host.loupe()->isEnabled(), loupe);
        QCOMPARE(reported.count(), regions);
    }

    // The timings guard against two mistakes: reading too often, and taking a read that was merely
    // held back by the interval for one that was rightly refused.
    void readsTheColourUnderThePointerAtMostEvery50ms()
    {
        Host host;
        host.widget.onTabSelected(kHistogramTabName);
        QVERIFY(showAndActivate(host.mainView));

        QElapsedTimer sinceFirst;
        sinceFirst.start();
        moveMouse(&host.mainView, {50, 25});
        QCOMPARE(host.readout(), "200 40 40");
        moveMouse(&host.mainView, {150, 25});
        // On a slow machine more than 50 ms may already have passed and green would then be right,
        // so the check applies only while the interval is surely still running.
        if (sinceFirst.elapsed() <= 50)
            QCOMPARE(host.readout(), "200 40 40");
        // The read-out changes on a mouse move and not on a timer, so the comma expression sends a
        // new move with each retry before comparing.
        QTRY_VERIFY((moveMouse(&host.mainView, {150, 25}), host.readout() == "40 200 40"));
        QVERIFY(sinceFirst.elapsed() >= 50);

        // Moves with a button held leave the read-out alone; the first one after the release reads.
        QTest::mousePress(&host.mainView, Qt::LeftButton, {}, {150, 75});
        QElapsedTimer held;
        held.start();
        // Waits out the interval with the button down, so that only the held button can explain
        // why the next move is not read.
        QTRY_VERIFY(held.elapsed() > 60);
        moveMouse(&host.mainView, {50, 75}, Qt::LeftButton);
        QCOMPARE(host.readout(), "40 200 40");
        QTest::mouseRelease(&host.mainView, Qt::LeftButton, {}, {50, 75});
        // One pixel below the point of release, so this is a real change of position. It is still
        // well inside the blue quadrant.
        moveMouse(&host.mainView, {50, 76});
        QCOMPARE(host.readout(), "40 40 200");

        // Off the photo nothing is read, and with another page shown the read-out stays.
        QTRY_VERIFY((moveMouse(&host.mainView, {50, 25}), host.readout() == "200 40 40"));
        // At 0.25 the photo measures 100 by 50 in a view of 200 by 100, which leaves a margin for
        // the point (2, 2) to fall in.
        host.controller->zoomToScale(0.25f, true);
        held.restart();
        QTRY_VERIFY(held.elapsed() > 60);
        moveMouse(&host.mainView, {2, 2});
        QCOMPARE(host.readout(), "200 40 40");
        // Back at the fitted scale, (150, 75) lies over the grey quadrant. Were it read with
        // another page showing, the result would be "120 120 120" and not the red kept from
        // before.
        host.controller->zoomToFit(true);
        for (const QLatin1String tab : {kNavTabName, kInfoTabName, kHistoryTabName, kSnapshotsTabName}) {
            host.widget.onTabSelected(tab);
            held.restart();
            QTRY_VERIFY(held.elapsed() > 60);
            moveMouse(&host.mainView, {150, 75});
            QCOMPARE(host.readout(), "200 40 40");
        }
    }

    // The toggles only express a wish through the signal, while the controller holds the real
    // state. Both change together, and the next painted frame of the main view sets them to
    // whatever the controller says.
    void mirrorsTheClippingStateOnItsToggles()
    {
        Host host;
        host.widget.onTabSelected(kHistogramTabName);
        QSignalSpy wishes(&host.widget, &VeskNavigatorLoupeControlsWidget::enableClippingMask);

        host.dark()->click();
        QCOMPARE(wishes.count(), 1);
        QCOMPARE(wishes.takeFirst().at(0).toBool(), true);
        QCOMPARE(host.clipStates(), "1 1");
        // Nobody has acted on the wish: the next frame shows the controller's state.
        (void)host.mainView.grab();
        QCOMPARE(host.clipStates(), "0 0");

        // From here on the wish reaches the controller, so the state survives the next frame.
        connect(&host.widget, &VeskNavigatorLoupeControlsWidget::enableClippingMask, host.controller.get(),
                &VXCoreViewController::setClippingDisplayState);
        host.light()->click();
        (void)host.mainView.grab();
        QVERIFY(host.controller->clippingDisplayState());
        QCOMPARE(host.clipStates(), "1 1");
        // Either toggle switches both off again, whichever of them switched clipping on.
        host.dark()->click();
        QCOMPARE(wishes.last().at(0).toBool(), false);
        QVERIFY(!host.controller->clippingDisplayState());
        QCOMPARE(host.clipStates(), "0 0");

        // With another page shown the wish is still announced, but the hidden toggles stay as they are.
        host.widget.onTabSelected(kInfoTabName);
        // The signal is still connected, so the wish goes to the controller. The hidden toggles
        // must not follow, not even after a new frame.
        host.widget.setClippingButtonState(true);
        QCOMPARE(wishes.last().at(0).toBool(), true);
        (void)host.mainView.grab();
        QCOMPARE(host.clipStates(), "0 0");
    }

    // The fitted scale and the 50 percent stop are both 0.5 for this photo and view, so the fit
    // column is what tells them apart.
    void zoomsTheMainViewToAStop_data()
    {
        QTest::addColumn<VXPreviewZoomStop>("stop");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("fit");

        QTest::newRow("zAct") << kVXPreviewZoomStopActualPixels << 1.0f << false;
        QTest::newRow("z100") << kVXPreviewZoomStop100Percent << 1.0f << false;
        QTest::newRow("z50p") << kVXPreviewZoomStop50Percent << 0.5f << false;
        QTest::newRow("z25p") << kVXPreviewZoomStop25Percent << 0.25f << false;
        QTest::newRow("zFit") << kVXPreviewZoomStopFit << 0.5f << true;
        // This stop is none of the named ones above; the zoom must end at the 2.0 that the test
        // starts from, without becoming a fit.
        QTest::newRow("another code") << VXPreviewZoomStop(0x7A323030) << 2.0f << false;
    }

    void zoomsTheMainViewToAStop()
    {
        QFETCH(VXPreviewZoomStop, stop);
        QFETCH(float, scale);
        QFETCH(bool, fit);

        Host host;
        // Starts at a scale that the named stops do not use, so each of those rows passes only if
        // the zoom really changes.
        host.controller->zoomToScale(2.0f, true);
        QVERIFY(zoomTo(host.widget, stop));
        QCOMPARE(host.controller->zoomScale(), scale);
        QCOMPARE(host.controller->isZoomedToFit(), fit);
    }

    // A second init must take the loupe layer, the navigator view and the delegate away from the
    // first pair before the new pair is used, or the widget would answer to two photos at once.
    void letsGoOfEarlierControllersCleanly()
    {
        Host host;
        host.widget.onTabSelected(kHistogramTabName);
        VXCoreView otherView;
        otherView.resize(kViewSize);
        const auto controller = makeRef<VXCoreViewController>();
        controller->setView(&otherView);
        controller->setSource(host.source.get());
        const auto nav = makeRef<VXCoreViewControllerNav>();

        host.widget.init(controller.get(), nav.get());
        QVERIFY(host.controller->toolLayers().empty());
        QVERIFY(!host.nav->delegate() && !host.nav->navigatorView());
        QCOMPARE(nav->navigatorView(), host.navigatorView());
        QCOMPARE(nav->delegate(), static_cast<IVXCoreViewControllerNavDelegate*>(host.histogram()));
        QCOMPARE(controller->toolLayers().size(), 1u);
        QVERIFY(otherView.layer("Loupe Tool"));

        // The earlier ones live on and are used; nothing reaches the widget through them.
        const QString unread = host.readout();
        host.controller->setSource(host.source.get());
        host.nav->setMode(VXCoreViewControllerNav::kModeLoupe);
        QVERIFY(showAndActivate(host.mainView));
        moveMouse(&host.mainView, {50, 25});
        QCOMPARE(host.readout(), unread);

        // The same pair again changes nothing.
        host.widget.init(controller.get(), nav.get());
        // A repeated init must not add a second loupe layer to the controller.
        QCOMPARE(controller->toolLayers().size(), 1u);
        QCOMPARE(nav->delegate(), static_cast<IVXCoreViewControllerNavDelegate*>(host.histogram()));
    }

    // The controllers outlive the widget here, as they can in a host that closes its side panel
    // first. No layer, view or delegate of the destroyed widget may remain registered with them.
    void leavesTheControllersCleanWhenDestroyed()
    {
        VXCoreView mainView;
        mainView.resize(kViewSize);
        const auto source = makeRef<VXCorePhotoImageSource>(quadrants());
        const auto controller = makeRef<VXCoreViewController>();
        controller->setView(&mainView);
        const auto nav = makeRef<VXCoreViewControllerNav>();
        {
            VeskNavigatorLoupeControlsWidget widget;
            widget.init(controller.get(), nav.get());
            widget.onTabSelected(kHistogramTabName);
            // The count is 3 while the widget lives and 2 at the end of the test, so the widget
            // holds one reference and gives it back when it is destroyed.
            QCOMPARE(controller->RefCount(), 3);
        }
        QVERIFY(controller->toolLayers().empty() && mainView.toolLayers().isEmpty());
        QVERIFY(!nav->delegate() && !nav->navigatorView());
        // What the host still does with them reaches nothing that is gone.
        controller->setSource(source.get());
        controller->invalidate();
        QVERIFY(showAndActivate(mainView));
        moveMouse(&mainView, {50, 25});
        nav->navigatorShown();
        QCOMPARE(controller->RefCount(), 2);
    }

    // A host may show the widget before it has controllers. Tabs, toggles, zoom stops and the
    // snapshot and history buttons must all cope with that.
    void worksBeforeInit()
    {
        VeskNavigatorLoupeControlsWidget widget;
        Snapshots snapshots;
        QSignalSpy reverts(&widget, &VeskNavigatorLoupeControlsWidget::historyRevertSelected);
        QSignalSpy wishes(&widget, &VeskNavigatorLoupeControlsWidget::enableClippingMask);
        // The histogram tab comes last on purpose: its page holds the clipping toggle that is
        // clicked below.
        for (const QLatin1String tab :
             {kNavTabName, kInfoTabName, kHistoryTabName, kSnapshotsTabName, kHistogramTabName})
            widget.onTabSelected(tab);
        QVERIFY(showAndActivate(widget));
        widget.findChild<VeskToolButton*>("mClipDarkButton")->click();
        QCOMPARE(wishes.count(), 1);
        QCOMPARE(wishes.takeFirst().at(0).toBool(), true);
        // With no controller there is nothing to zoom, so this only shows that the slot is found
        // and returns normally.
        QVERIFY(zoomTo(widget, kVXPreviewZoomStopFit));

        // New Snapshot does nothing without a snapshot controller, and asks the one it has for one snapshot.
        auto* newSnapshot = widget.findChild<VeskButton*>("mNewSnapshotButton");
        QCOMPARE(newSnapshot->text(), "New Snapshot");
        newSnapshot->click();
        widget.snapshotsView()->setUserSnapshotCtrlr(&snapshots);
        newSnapshot->click();
        QCOMPARE(snapshots.created, 1);
        // The controller is declared after the widget and so destroyed before it. Detaching it
        // here keeps the snapshots view from holding a pointer to an object that is gone.
        widget.snapshotsView()->setUserSnapshotCtrlr(nullptr);

        auto* revert = widget.findChild<VeskButton*>("mRevertHistoryButton");
        QCOMPARE(revert->text(), "Revert");
        revert->click();
        QCOMPARE(reverts.count(), 1);

        // The number is handed back as it was given.
        widget.setRefCon(42);
        QCOMPARE(widget.refCon(), 42);
        QCOMPARE(widget.historyNavigator(), widget.findChild<VeskHistoryView*>("mHistoryView"));
        QCOMPARE(widget.infoNavigator(), widget.findChild<VeskInfoNavigator*>("mNavigatorInfo"));
    }
};

} // namespace

VX_TEST_SUITE(NavigatorLoupeControlsTest)
#include "NavigatorLoupeControlsTest.moc"
