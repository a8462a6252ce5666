/*
 * Checks a photo view, its controller, the overlay tools and the navigator against one small photo
 * whose pixels are known. Each test builds its own main view, so no zoom, tool or source carries
 * over to the next. A test changes the controller, then reads the outcome from the view's grabbed
 * pixels, from the region and centre the controller reports, or from counted signals. The
 * navigator test adds a second view and a delegate that logs its calls as text.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/Suite.h>

#include <vxcore/render/IVXCoreViewControllerNavDelegate.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxcore/view/VXCoreViewControllerNav.h>
#include <vxcore/view/VXCoreViewOverlayTool.h>

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

namespace {

using namespace Test;

// The expected numbers in the tests follow from these two sizes. The fitted scale is 200 / 400 =
// 0.5, and at scale 1 the view covers a 200 x 100 part of the photo, so changing either size
// shifts nearly every expectation.
constexpr QSize kPhotoSize(400, 200);
constexpr QSize kViewSize(200, 100);

/// Four quadrants of their own colour, a white dot at (10, 10) and a black one at (390, 190).
QImage quadrants()
{
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.fillRect(0, 0, 200, 100, QColor(200, 40, 40));
    painter.fillRect(200, 0, 200, 100, QColor(40, 200, 40));
    painter.fillRect(0, 100, 200, 100, QColor(40, 40, 200));
    painter.fillRect(200, 100, 200, 100, QColor(120, 120, 120));
    // Ends painting before the pixels are written directly and the image is returned, so that no
    // painter is still active on it.
    painter.end();
    // The dots are the two extremes, full white and full black, which the clipping test expects to
    // see marked; the quadrant colours stay clear of both ends.
    photo.setPixel(10, 10, qRgb(255, 255, 255));
    photo.setPixel(390, 190, qRgb(0, 0, 0));
    return photo;
}

/// A main view over the photo, shown at its own size.
struct MainView
{
    MainView()
    {
        view.resize(kViewSize);
        controller->setView(&view);
        controller->setSource(source.get());
    }

    // Declared first, so it is destroyed last, after the references to the source and the
    // controller that was given its address.
    VXCoreView view;
    VXRef<VXCorePhotoImageSource> source = makeRef<VXCorePhotoImageSource>(quadrants());
    VXRef<VXCoreViewController> controller = makeRef<VXCoreViewController>();
};

// Logs each call as a word in order of arrival, so that a test can compare a whole sequence with
// one string.
struct Delegate : IVXCoreViewControllerNavDelegate
{
    void setSource(VXCoreImageSource* inSource) override { calls << (inSource ? "source" : "no source"); }
    void invalidate() override { calls << "invalidate"; }
    void displayChanged(const QString& inName) override { calls << (inName.isEmpty() ? "no profile" : "profile"); }
    // Empties the log while reading it, so each comparison covers only the calls since the
    // previous one; with no calls the result is an empty string.
    QString take() { return std::exchange(calls, {}).join(", "); }
    QStringList calls;
};

class ViewTest : public Suite
{
    Q_OBJECT

private Q_SLOTS:
    void showsThePhotoFittedAndAnnouncesEachFrame()
    {
        MainView main;
        QSignalSpy composing(&main.view, &VXCoreView::aboutToCompose);
        QVERIFY(main.controller->isZoomedToFit());
        QCOMPARE(main.controller->zoomScale(), 0.5f);
        QCOMPARE(main.view.image().size(), kPhotoSize);

        const QImage shown = main.view.grab().toImage();
        // At least one, not exactly one, because a grab may compose the view more than once.
        QVERIFY(composing.count() >= 1);
        // At scale 0.5 view point (50, 25) is photo point (100, 50), in the red quadrant, and
        // (150, 75) is (300, 150), in the grey one.
        QCOMPARE(shown.pixelColor(50, 25), QColor(200, 40, 40));
        QCOMPARE(shown.pixelColor(150, 75), QColor(120, 120, 120));

        // A source that changes its pixels is shown anew at the same zoom.
        main.source->setPhoto(filled(kPhotoSize, QColor(10, 20, 30)));
        main.controller->invalidate();
        QCOMPARE(main.view.grab().toImage().pixelColor(50, 25), QColor(10, 20, 30));

        main.controller->setSource(nullptr);
        QVERIFY(main.view.image().isNull());
        int red = -1, green = -1, blue = -1;
        QVERIFY(!main.controller->sampleColorAtWorld({5, 5}, red, green, blue));
    }

    // A row's world point is centre + (local - (100, 50)) / scale, with the centre first held to
    // where the photo still fills the view. For "fit" that is 200 + 50 / 0.5 = 300 and 100 - 25 /
    // 0.5 = 50.
    void mapsPointsAndSamplesThePhoto_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QPointF>("local");
        QTest::addColumn<QPointF>("world");
        QTest::addColumn<QColor>("color");

        QTest::newRow("fit") << 0.5f << QPointF(200, 100) << QPointF(150, 25) << QPointF(300, 50)
                             << QColor(40, 200, 40);
        QTest::newRow("actual pixels, centred")
            << 1.0f << QPointF(200, 100) << QPointF(0, 0) << QPointF(100, 50) << QColor(200, 40, 40);
        // The centre (400, 200) is held at (300, 150), so the last view pixel lands at 300 + 99.5
        // = 399.5 and 150 + 49.5 = 199.5, still inside the photo.
        QTest::newRow("actual pixels, at a corner")
            << 1.0f << QPointF(400, 200) << QPointF(199.5, 99.5) << QPointF(399.5, 199.5) << QColor(120, 120, 120);
        // At scale 2 the view covers 100 x 50, so the centre is held at (50, 25) and local 21
        // becomes 50 - 79 / 2 = 10.5 across and 25 - 29 / 2 = 10.5 down.
        QTest::newRow("twice, at the white dot")
            << 2.0f << QPointF(0, 0) << QPointF(21, 21) << QPointF(10.5, 10.5) << QColor(255, 255, 255);
    }

    void mapsPointsAndSamplesThePhoto()
    {
        QFETCH(float, scale);
        QFETCH(QPointF, centre);
        QFETCH(QPointF, local);
        QFETCH(QPointF, world);
        QFETCH(QColor, color);

        MainView main;
        // The scale is set first because it decides how far the centre may move.
        main.controller->zoomToScale(scale, true);
        main.controller->centerOnPointRI({float(centre.x()), float(centre.y())});
        const VXCoreViewLayer* layer = main.view.defaultLayer();
        const _VXPointF mapped = layer->localToWorld({float(local.x()), float(local.y())});
        QCOMPARE(QPointF(mapped.x, mapped.y), world);
        const _VXPointF back = layer->worldToLocal(mapped);
        QCOMPARE(QPointF(back.x, back.y), local);

        int red = -1, green = -1, blue = -1;
        QVERIFY(main.controller->sampleColorAtWorld(mapped, red, green, blue));
        QCOMPARE(QColor(red, green, blue), color);
    }

    void samplesNothingOffThePhoto()
    {
        MainView main;
        VXColor color(1, 2, 3);
        // Valid points run from 0 up to but not including 400 and 200. -0.5 would pass as pixel 0
        // if it were truncated towards zero, the huge values don't fit an integer, and NAN fails
        // every ordered comparison.
        for (const _VXPointF point : {_VXPointF{-0.5f, 10}, _VXPointF{400, 10}, _VXPointF{10, 200},
                                      _VXPointF{3e38f, 3e38f}, _VXPointF{-3e38f, 5}, _VXPointF{NAN, 5}})
            QVERIFY(!main.controller->sampleColorAtWorld(point, color));
        // A failed sample leaves the caller's colour untouched.
        QCOMPARE(color, VXColor(1, 2, 3));
        // Coordinates are rounded down, giving the black dot at (390, 190); rounding to nearest
        // would read column 391.
        QVERIFY(main.controller->sampleColorAtWorld({390.9f, 190.1f}, color));
        QCOMPARE(color, VXColor(0, 0, 0));
    }

    void zoomsAndReportsThePartInView()
    {
        MainView main;
        QSignalSpy regions(main.controller.get(), &VXCoreViewController::roiChangedRI);
        QSignalSpy centres(main.controller.get(), &VXCoreViewController::viewCenterChangedRI);
        QCOMPARE(main.controller->roiRI().toQRectF(), QRectF(0, 0, 400, 200));

        main.controller->zoomToScale(1.0f, true);
        QCOMPARE(main.controller->roiRI().toQRectF(), QRectF(100, 50, 200, 100));
        QCOMPARE(regions.count(), 1);
        QCOMPARE(regions.last().at(0).value<_VXRectF>().toQRectF(), QRectF(100, 50, 200, 100));
        // Zooming about the middle changes the region but not the centre, so only the region is
        // announced.
        QCOMPARE(centres.count(), 0);

        // The photo keeps filling the view however far it is pushed.
        main.controller->centerOnPointRI({1000, -50});
        // The centre is held at (300, 50), the nearest one that leaves no gap at the right and top
        // edges.
        QCOMPARE(main.controller->roiRI().toQRectF(), QRectF(200, 0, 200, 100));
        QCOMPARE(centres.count(), 1);

        main.controller->zoomToScale(4.0f, true);
        // The region shrinks to 50 x 25 about the held centre (300, 50), hence 300 - 25 = 275 and
        // 50 - 12.5 = 37.5.
        QCOMPARE(main.controller->roiRI().toQRectF(), QRectF(275, 37.5, 50, 25));
        main.controller->zoomToScale(0.25f, false);
        // At 0.25 the view could hold 800 x 400, so the reported region is cut to the photo
        // itself.
        QCOMPARE(main.controller->roiRI().toQRectF(), QRectF(0, 0, 400, 200));

        // A resize keeps a fitted photo fitted; the flag of the fit keeps its corner at the view's.
        QVERIFY(showAndActivate(main.view));
        // The view is already shown here, as Qt holds back resize events from a hidden widget and
        // the fit would not follow the new size.
        main.controller->zoomToFit(false);
        main.view.resize(400, 400);
        QCOMPARE(main.controller->zoomScale(), 1.0f);
        QCOMPARE(main.view.origin(), (_VXPointF{0, 0}));
        main.controller->zoomToFit(true);
        // At scale 1 the photo is 200 high in a view of 400, so centring it leaves (400 - 200) / 2
        // = 100 above; without the flag it sits at the top.
        QCOMPARE(main.view.origin(), (_VXPointF{0, 100}));

        regions.clear();
        main.controller->emitROIChangedRI();
        QCOMPARE(regions.count(), 1);
    }

    void marksClippedPixelsWhileTheFlagIsSet()
    {
        MainView main;
        main.controller->zoomToScale(2.0f, true);
        main.controller->centerOnPointRI({0, 0});
        QSignalSpy changes(main.controller.get(), &VXCoreViewController::clippingDisplayStateChanged);
        // With the region starting at (0, 0), photo pixel (10, 10) covers view pixels 20 and 21 in
        // each direction.
        QCOMPARE(main.view.grab().toImage().pixelColor(21, 21), QColor(255, 255, 255));

        main.controller->setClippingDisplayState(true);
        main.controller->setClippingDisplayState(true);
        // The second call sets the value already held and emits nothing.
        QCOMPARE(changes.count(), 1);
        QVERIFY(main.controller->clippingDisplayState() && main.view.clippingDisplay());
        const QImage marked = main.view.grab().toImage();
        QCOMPARE(marked.pixelColor(21, 21), QColor(255, 0, 0));
        QCOMPARE(marked.pixelColor(50, 50), QColor(200, 40, 40));

        main.controller->centerOnPointRI({400, 200});
        // The centre is held at (350, 175), so the region starts at (300, 150) and view pixel
        // (181, 81) falls on the black dot at 390.5, 190.5. Black is marked blue, white red.
        QCOMPARE(main.view.grab().toImage().pixelColor(181, 81), QColor(0, 0, 255));
        main.controller->setClippingDisplayState(false);
        QCOMPARE(main.view.grab().toImage().pixelColor(181, 81), QColor(0, 0, 0));
    }

    void passesMouseEventsToEnabledToolsOnly()
    {
        MainView main;
        QStringList events;
        const auto tool = [&events](const QString& inName) {
            auto made = makeRef<VXCoreViewOverlayTool>();
            // The name is captured by copy, since the caller's temporary string is gone when an
            // event arrives; the list is captured by reference so that all tools share one order.
            made->setMouseCB([&events, inName](QMouseEvent* inEvent) {
                events << QStringLiteral("%1 %2").arg(inName).arg(inEvent->type());
            });
            return made;
        };
        const auto lower = tool("lower");
        const auto upper = tool("upper");
        const auto off = tool("off");
        off->setEnabled(false);
        main.controller->addToolLayer(lower.get(), "Lower");
        main.controller->addToolLayer(off.get(), "Off");
        main.controller->addToolLayer(upper.get(), "Upper");
        QCOMPARE(main.view.layer("Upper"), upper.get());
        QCOMPARE(upper->view(), &main.view);
        QCOMPARE(upper->name(), "Upper");

        QVERIFY(showAndActivate(main.view));
        moveMouse(&main.view, {20, 20});
        QTest::mousePress(&main.view, Qt::LeftButton, {}, {20, 20});
        // Qt's event types are 5 for a move, 2 for a press and 3 for a release. The tool added
        // last hears each event first, and the disabled one is skipped.
        QCOMPARE(events, QStringList({"upper 5", "lower 5", "upper 2", "lower 2"}));
        events.clear();

        // Tools follow the controller to another view, and one that is removed hears nothing more.
        VXCoreView other;
        other.resize(kViewSize);
        main.controller->setView(&other);
        QVERIFY(main.view.toolLayers().isEmpty());
        // Disabled tools move along too, and the order of adding is kept.
        QCOMPARE(other.toolLayers(), QList<VXCoreViewOverlayTool*>({lower.get(), off.get(), upper.get()}));
        main.controller->removeToolLayer(upper.get());
        // The local reference keeps the removed tool alive, so its cleared view can be checked.
        QVERIFY(!upper->view());
        QVERIFY(showAndActivate(other));
        QTest::mouseRelease(&other, Qt::LeftButton, {}, {20, 20});
        QCOMPARE(events, QStringList({"lower 3"}));
        QCOMPARE(lower->pointToPix({3, 4}), (_VXPointF{3, 4}));
    }

    void drawsVisibleToolsAboveThePhoto()
    {
        MainView main;
        const auto tool = makeRef<VXCoreViewOverlayTool>();
        tool->setPaintCB([](QPainter& ioPainter) { ioPainter.fillRect(0, 0, 10, 10, Qt::magenta); });
        main.controller->addToolLayer(tool.get(), "Marker");
        // Point (7, 7) shows that tools paint in view coordinates: scaled with the photo by 0.5,
        // the square would end at 5. It also misses the white dot, which lies near (5, 5).
        QCOMPARE(main.view.grab().toImage().pixelColor(7, 7), QColor(Qt::magenta));
        tool->setVisible(false);
        QCOMPARE(main.view.grab().toImage().pixelColor(7, 7), QColor(200, 40, 40));
    }

    void feedsTheDelegateAndPansFromTheNavigator()
    {
        MainView main;
        main.controller->zoomToScale(1.0f, true);
        Delegate delegate;
        VXCoreView navigatorView;
        navigatorView.resize(100, 50);
        const auto nav = makeRef<VXCoreViewControllerNav>();
        nav->setDelegate(&delegate);
        // Setting the delegate reports the current state at once, here without a controller and so
        // without a source.
        QCOMPARE(delegate.take(), "no source, profile");
        nav->setNavigatorView(&navigatorView);
        nav->setViewController(main.controller.get());
        QCOMPARE(delegate.take(), "source");
        QCOMPARE(navigatorView.image().size(), kPhotoSize);
        QCOMPARE(navigatorView.scale(), 0.25f);

        main.controller->invalidate();
        QCOMPARE(delegate.take(), "invalidate");
        main.controller->setSource(main.source.get());
        QCOMPARE(delegate.take(), "source");
        nav->navigatorShown();
        QCOMPARE(delegate.take(), "profile");
        main.controller->zoomToScale(1.0f, true);

        // Off, a click in the navigator does nothing; as a navigator, it brings the point to the main view's centre.
        QVERIFY(showAndActivate(navigatorView));
        QTest::mouseClick(&navigatorView, Qt::LeftButton, {}, {90, 40});
        // Had the click counted, photo point (360, 160) would have moved the centre to its limit
        // at (300, 150).
        QCOMPARE(main.controller->scene().center, (_VXPointF{200, 100}));
        QSignalSpy modes(nav.get(), &VXCoreViewControllerNav::modeChanged);
        nav->setMode(VXCoreViewControllerNav::kModeNavigator);
        // An unknown mode is ignored: no second signal comes, and the next click still pans.
        nav->setMode(7);
        QCOMPARE(modes.count(), 1);
        QTest::mouseClick(&navigatorView, Qt::LeftButton, {}, {30, 20});
        // Navigator point (30, 20) divided by its scale 0.25 is (120, 80), which is within the
        // limits and so is taken as it is.
        QCOMPARE(main.controller->scene().center, (_VXPointF{120, 80}));
        // The frame round the part in view is drawn in white.
        QCOMPARE(navigatorView.grab().toImage().pixelColor(5, 10), QColor(Qt::white));

        nav->setDelegate(nullptr);
        nav->setNavigatorView(nullptr);
        QVERIFY(navigatorView.toolLayers().isEmpty());
        main.controller->invalidate();
        // A cleared delegate hears nothing more, though the controller is still attached.
        QCOMPARE(delegate.take(), "");
    }
};

} // namespace

VX_TEST_SUITE(ViewTest)
#include "ViewTest.moc"
