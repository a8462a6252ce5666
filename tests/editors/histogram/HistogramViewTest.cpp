/*
 * Tests when the histogram view asks for a new rendering and what it then shows. The view requests
 * an image from its photo source and has it rendered as a background job; changes made meanwhile
 * are gathered into one further request. CountingSource counts those requests, so most tests make
 * a change, wait with settle() and compare the count. Other tests read pixels from the finished
 * image, or hide or destroy the view while a job runs. Jobs may outlast the view that started
 * them, so the shared pixel creator is waited for at the end.
 */
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxcore/render/VXCoreFilterHistogram2D.h>
#include <vxcore/render/VXCorePixelCreator.h>
#include <vxwidgets/editors/histogram/VeskHistogramView.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QRandomGenerator>

namespace {

/// A photo source that counts the images asked of it.
class CountingSource : public VXCorePhotoImageSource
{
public:
    using VXCorePhotoImageSource::VXCorePhotoImageSource;

    // Counts before handing on, so a request that fails is counted as well. Tests read the numbers
    // right after show(), which relies on the view asking for its image before show() returns.
    VXErrorStatus createImage(const VXCoreStackCreateImageParams& inParams, VXCoreImage*& outImage) override
    {
        ++requests;
        lastScale = inParams.scale;
        return VXCorePhotoImageSource::createImage(inParams, outImage);
    }

    int requests = 0;
    float lastScale = 0;
};

// The fixed seed gives the same noise in every run. With 32 bits per pixel the rows have no
// padding, so the image can be filled as one run of width * height values.
QImage photo(const QSize& inSize)
{
    QImage image(inSize, QImage::Format_RGB32);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(image.bits()), image.width() * image.height());
    return image;
}

struct Fixture
{
    explicit Fixture(const QSize& inPhotoSize = {300, 200})
        : source(makeRef<CountingSource>(photo(inPhotoSize)))
    {
        view.resize(138, 75);
        view.setSource(source.get());
    }

    /// Until no job runs and none is due.
    bool settle() const
    {
        return QTest::qWaitFor([this] { return !view.isJobInFlight() && !view.isDirty(); });
    }

    QColor shownAt(const QPointF& inPoint) const
    {
        // The shown image is measured in device pixels, so points given in the view's own units
        // are scaled first. There must be a shown image when this is called.
        const qreal ratio = view.devicePixelRatioF();
        return view.shownImage()->pixels().pixelColor((inPoint * ratio).toPoint());
    }

    VeskHistogramView view;
    VXRef<CountingSource> source;
};

QColor themeColor(VeskPalette::PaletteRole inRole)
{
    return VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, inRole);
}

class HistogramViewTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override { VXCorePixelCreator::sharedInstance()->waitForDone(); }

private Q_SLOTS:
    void rendersOnlyWhenShownAndFoldsRequestsIntoOne()
    {
        Fixture fixture;
        fixture.view.invalidate();
        QCOMPARE(fixture.source->requests, 0);

        fixture.view.show();
        QCOMPARE(fixture.source->requests, 1);
        QVERIFY(fixture.view.isJobInFlight());
        // Ten requests during a running job must start nothing at once and lead to just one more
        // rendering afterwards, which makes two in all.
        for (int request = 0; request < 10; ++request)
            fixture.view.invalidate();
        QCOMPARE(fixture.source->requests, 1);
        QVERIFY(fixture.settle());
        QCOMPARE(fixture.source->requests, 2);

        const qreal ratio = fixture.view.devicePixelRatioF();
        const QImage& shown = fixture.view.shownImage()->pixels();
        QCOMPARE(shown.size(), (QSizeF(138, 75) * ratio).toSize());
        QCOMPARE(shown.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!Test::showsMissingColor(fixture.view.grab().toImage()));

        // Nothing to do: a completion of some other job only looks again.
        Q_EMIT fixture.view.histogramRenderFinished(nullptr);
        // Lets anything the signal may have queued run before the count is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.source->requests, 2);
    }

    void scalesLargePhotosDownAndSmallOnesNotAtAll_data()
    {
        QTest::addColumn<QSize>("photoSize");
        QTest::addColumn<float>("scale");
        // The longer side decides: 2048 wide and 1200 tall are each divided into kScaleDownSize,
        // and a photo no larger than that keeps a scale of 1. The tall row tests shrinking only
        // while the constant is below 1200.
        const float most = VXCoreFilterHistogram2D::kScaleDownSize;
        QTest::newRow("small") << QSize(100, 80) << 1.0f;
        QTest::newRow("exactly the size") << QSize(int(most), 40) << 1.0f;
        QTest::newRow("wide") << QSize(2048, 1024) << most / 2048;
        QTest::newRow("tall") << QSize(600, 1200) << most / 1200;
    }

    void scalesLargePhotosDownAndSmallOnesNotAtAll()
    {
        QFETCH(QSize, photoSize);
        QFETCH(float, scale);
        Fixture fixture(photoSize);
        fixture.view.show();
        // The scale is set when the image is requested, so it can be checked before the job has
        // finished.
        QCOMPARE(fixture.source->lastScale, scale);
        QVERIFY(fixture.settle());
    }

    void rendersAgainOnlyForAChange()
    {
        Fixture fixture;
        fixture.view.show();
        // The first rendering must be over before counting starts, or a request still due from it
        // would be added to the first change.
        QVERIFY(fixture.settle());
        const QString profile = QStringLiteral("sRGB");

        // Waits after the change so that a second, needless request would be counted too.
        const auto requestsAfter = [&](const auto& inChange) {
            const int before = fixture.source->requests;
            inChange();
            fixture.settle();
            return fixture.source->requests - before;
        };
        QCOMPARE(requestsAfter([&] { fixture.view.setShadowClippingButtonRect({13, 10, 6, 6}); }), 1);
        // The same rectangle again is no change and must cost nothing; the repeated profile below
        // is treated the same way.
        QCOMPARE(requestsAfter([&] { fixture.view.setShadowClippingButtonRect({13, 10, 6, 6}); }), 0);
        QCOMPARE(requestsAfter([&] { fixture.view.setHighlightClippingButtonRect({119, 10, 6, 6}); }), 1);
        QCOMPARE(requestsAfter([&] { fixture.view.displayChanged(profile); }), 1);
        QCOMPARE(requestsAfter([&] { fixture.view.displayChanged(profile); }), 0);
        QCOMPARE(requestsAfter([&] { fixture.view.resize(150, 80); }), 1);
        QCOMPARE(requestsAfter([&] { fixture.view.setPalette(QPalette(Qt::darkCyan)); }), 1);
    }

    void marksClippingUnderTheButtonsInTheThemeColours()
    {
        QImage clipped = photo({200, 100});
        // One flat colour clips at both ends: its red is 0 and its blue is 255, so both buttons
        // get a mark.
        clipped.fill(QColor(0, 128, 255));
        const auto source = makeRef<VXCorePhotoImageSource>(clipped);
        Fixture fixture;
        fixture.view.setSource(source.get());
        fixture.view.setShadowClippingButtonRect({10, 10, 8, 8});
        fixture.view.setHighlightClippingButtonRect({120, 10, 8, 8});
        fixture.view.show();
        QVERIFY(fixture.settle());
        // The points are the middles of the two button rectangles, 10 + 4 and 120 + 4 across; (30,
        // 2) further down lies outside both and shows plain background.
        QCOMPARE(fixture.shownAt({14, 14}), themeColor(VeskPalette::HistogramBlackClip));
        QCOMPARE(fixture.shownAt({124, 14}), themeColor(VeskPalette::HistogramWhiteClip));
        QCOMPARE(fixture.shownAt({30, 2}), VeskStyleTheme::instance().histogramBackgroundColor(VeskPalette::Normal));

        // Taken when rendering, so a new theme shows at once.
        Test::applyTheme("light");
        // No invalidate() is called here: the theme change alone has to make the view render
        // again. The expected colours are read anew because they now come from the light theme.
        QVERIFY(fixture.settle());
        QCOMPARE(fixture.shownAt({30, 2}), VeskStyleTheme::instance().histogramBackgroundColor(VeskPalette::Normal));
        QCOMPARE(fixture.shownAt({14, 14}), themeColor(VeskPalette::HistogramBlackClip));
        Test::applyTheme();
    }

    void showingAgainRendersWhatChangedWhileHidden()
    {
        Fixture fixture;
        fixture.view.show();
        QVERIFY(fixture.settle());
        fixture.view.hide();
        // Hiding a settled view drops its image, so showing it again needs a new request, the
        // second one.
        QVERIFY(!fixture.view.shownImage());

        // A job that ends while the view is hidden still leaves its image, which later changes make stale.
        fixture.view.show();
        QVERIFY(fixture.view.isJobInFlight());
        fixture.view.hide();
        // The job's end arrives through the event loop, which this check keeps running while it
        // waits.
        QTRY_VERIFY(!fixture.view.isJobInFlight());
        QVERIFY(fixture.view.shownImage());
        fixture.view.invalidate();
        const int before = fixture.source->requests;
        // The change made while hidden has only marked the image as stale; the third request waits
        // for show().
        QCOMPARE(before, 2);

        fixture.view.show();
        QCOMPARE(fixture.source->requests, before + 1);
        QVERIFY(fixture.settle());
    }

    void failedRequestsStayDueAndLeaveThePictureUp()
    {
        Fixture fixture;
        fixture.view.show();
        QVERIFY(fixture.settle());
        // Kept just to compare addresses. It must not be read through later, since the view may
        // have let go of that image by then.
        const VXCoreImage* shown = fixture.view.shownImage();

        fixture.source->setPhoto({});
        // The expected error has to be announced before invalidate(), which makes the failing
        // request at once.
        Test::expectLoggedError(kVXErrorMissingObject);
        fixture.view.invalidate();
        // The request stays due but no job runs, so settle() would wait in vain here. The next
        // invalidate(), with a photo in place again, is what gets it done.
        QVERIFY(fixture.view.isDirty());
        QVERIFY(!fixture.view.isJobInFlight());
        QCOMPARE(fixture.view.shownImage(), shown);

        fixture.source->setPhoto(photo({40, 30}));
        fixture.view.invalidate();
        QVERIFY(fixture.settle());
        QVERIFY(fixture.view.shownImage() != shown);
    }

    void aViewMayGoWhileItsJobRuns()
    {
        // The photo is large so that its job is likely to be still running when the view is
        // destroyed.
        const auto source = makeRef<VXCorePhotoImageSource>(photo({3000, 2000}));
        for (int round = 0; round < 5; ++round) {
            auto view = std::make_unique<VeskHistogramView>();
            view->resize(138, 75);
            view->setSource(source.get());
            view->show();
            QVERIFY(view->isJobInFlight());
            view.reset();
        }
        // The order matters: first the jobs finish, then the event loop delivers whatever they
        // sent to views that are gone. The test passes if nothing crashes.
        VXCorePixelCreator::sharedInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

} // namespace

VX_TEST_SUITE(HistogramViewTest)
#include "HistogramViewTest.moc"
