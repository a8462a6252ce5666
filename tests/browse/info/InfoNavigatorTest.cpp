/*
 * Drives the info navigator through its setters and reads the outcome from child widgets found by
 * object name. textOf() and shows() do that reading, mostly without the navigator ever being on
 * screen. The map test goes further: UrlCatcher takes the place of the browser, so a simulated
 * click leaves an address in a list. That test changes settings of the whole process and restores
 * them through a scope guard. A small test of the RGB widget closes the suite.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/info/VeskInfoNavigator.h>
#include <vxwidgets/browse/info/VeskRGBWidget.h>
#include <vxwidgets/browse/marks/VeskLikeDislikeWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>

#include <vxcore/platform/VXMapSearchSite.h>

#include <QDesktopServices>
#include <QTest>
#include <QUrlQuery>

namespace {

/// Takes the addresses that the application would hand to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls its handler by name, so this has to be a slot that takes a single
    // QUrl, and its name must match the "open" given at registration.
    void open(const QUrl& inUrl) { urls << inUrl; }
};

// The label must exist under exactly this object name, because the lookup result is used without a
// null check.
QString textOf(const QWidget& inParent, const char* inName)
{
    return inParent.findChild<VeskLabel*>(inName)->text();
}

// isVisibleTo() tells whether the widget would show if the parent did. Plain isVisible() would be
// false throughout for a navigator that was never shown.
bool shows(const QWidget& inParent, const char* inName)
{
    return inParent.findChild<QWidget*>(inName)->isVisibleTo(&inParent);
}

class InfoNavigatorTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmptyAndDotsSeparateTheFileFacts()
    {
        VeskInfoNavigator navigator;
        for (const char* name :
             {"mCameraLabel", "mLensInfoLabel", "mCaptureTimeLabel", "mDimensionsLabel", "mImageSizeLabel",
              "mFileTypeLabel", "mISOLabel", "mShutterLabel", "mApertureLabel", "mExposureLabel", "mThreeSixtyStatus"})
            QVERIFY2(textOf(navigator, name).isEmpty(), name);
        QVERIFY(!shows(navigator, "mMidDot_1") && !shows(navigator, "mMidDot_2"));

        // Dots stand only between facts that are present: two facts need one dot, and the third
        // brings the second dot.
        navigator.setDimensions("6000 x 4000");
        navigator.setFileType("JPEG");
        QVERIFY(shows(navigator, "mMidDot_1"));
        QVERIFY(!shows(navigator, "mMidDot_2"));
        navigator.setFileSize("12 MB");
        QVERIFY(shows(navigator, "mMidDot_1") && shows(navigator, "mMidDot_2"));

        navigator.setCameraMakeModel("<b>Camera</b>");
        QCOMPARE(navigator.findChild<VeskLabel*>("mCameraLabel")->textFormat(), Qt::PlainText);
        // The object type is not among the things clear() resets: the text set here is still there
        // afterwards, while the camera and the dots are gone.
        navigator.setObjectType("360°");
        navigator.clear();
        QVERIFY(!shows(navigator, "mMidDot_1") && !shows(navigator, "mMidDot_2"));
        QVERIFY(textOf(navigator, "mCameraLabel").isEmpty());
        QCOMPARE(textOf(navigator, "mThreeSixtyStatus"), "360°");
    }

    void linesWithoutATextCloseUp()
    {
        VeskInfoNavigator navigator;
        navigator.setCaptureDateTime("12 May 2024, 19:42");
        navigator.setDimensions("6000 x 4000");
        // The positions compared below are only meaningful once the layout has run, so the
        // navigator is really shown here.
        QVERIFY(Test::showAndActivate(navigator));
        const auto* camera = navigator.findChild<QWidget*>("mCameraLabel");
        const auto* capture = navigator.findChild<QWidget*>("mCaptureTimeLabel");
        const auto* fileFacts = navigator.findChild<QWidget*>("mFileInfoContainer");

        // The photo has no camera or lens: its date comes first, and its file facts follow.
        QVERIFY(!shows(navigator, "mCameraLabel") && !shows(navigator, "mLensInfoLabel"));
        const int firstLine = capture->y();
        // QRect::bottom() is the last row inside the rectangle, y + height - 1. A line at 10 with
        // height 20 ends at 29, and the next one starts at 30, with no gap.
        QCOMPARE(fileFacts->y(), capture->geometry().bottom() + 1);

        navigator.setCameraMakeModel("Field Camera X2");
        // The new text triggers a layout pass that may run only when events are processed, so the
        // check is retried until the date has moved down.
        QTRY_COMPARE(capture->y(), camera->geometry().bottom() + 1);
        QCOMPARE(camera->y(), firstLine);

        navigator.clear();
        QVERIFY(!shows(navigator, "mCameraLabel") && !shows(navigator, "mCaptureTimeLabel"));
    }

    void fileTypesAreShortened_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("visible");
        QTest::newRow("short") << "TIFF"
                               << "TIFF" << true;
        // Ten letters are cut to the first seven, with no ellipsis. "TIFF" is short enough to stay
        // whole.
        QTest::newRow("long") << "ABCDEFGHIJ"
                              << "ABCDEFG" << true;
        // An empty type hides its label and does not leave an empty one in the line.
        QTest::newRow("none") << ""
                              << "" << false;
    }

    void fileTypesAreShortened()
    {
        QFETCH(QString, type);
        QFETCH(QString, shown);
        QFETCH(bool, visible);
        VeskInfoNavigator navigator;
        navigator.setFileType(type);
        QCOMPARE(textOf(navigator, "mFileTypeLabel"), shown);
        QCOMPARE(shows(navigator, "mFileTypeLabel"), visible);
    }

    void marksAreSetSilentlyAndTheLabelIsPainted_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("color");
        QTest::newRow("blue") << "Blue" << QColor(80, 140, 240);
        // Label names match without regard to case. An unknown name and an empty one both fall
        // back to the same gray.
        QTest::newRow("any case") << "rED" << QColor(255, 90, 90);
        QTest::newRow("unknown") << "Teal" << QColor(166, 166, 166);
        QTest::newRow("empty") << "" << QColor(166, 166, 166);
    }

    void marksAreSetSilentlyAndTheLabelIsPainted()
    {
        QFETCH(QString, label);
        QFETCH(QColor, color);
        VeskInfoNavigator navigator;
        // The log watches before the setters run. Filling the navigator from a file must not look
        // like a rating or a like given by the user.
        Test::SignalLog log;
        log.watch(navigator.ratingWidget(), &VeskRatingWidget::ratingChanged, "rating");
        log.watch(navigator.likeDislikeWidget(), &VeskLikeDislikeWidget::likeDislikeStateChanged, "verdict");
        navigator.setUserRating(4);
        navigator.setLikeDislike(BrowserItemUserFlagLike);
        QVERIFY(log.isEmpty());
        QCOMPARE(navigator.ratingWidget()->rating(), 4);
        QCOMPARE(navigator.likeDislikeWidget()->likeDislikeState(), BrowserItemUserFlagLike);

        navigator.setColorLabel(label);
        // Both states get the same color, so the button shows the label whether it is checked or
        // not.
        QCOMPARE(navigator.colorButton()->checkedColor(), color);
        QCOMPARE(navigator.colorButton()->uncheckedColor(), color);
        QCOMPARE(navigator.colorButton()->checkedColor().alpha(), 255);

        navigator.showUserMetadataWidgets(false);
        QVERIFY(!shows(navigator, "mUserMetadataContainer"));
    }

    void gpsOpensTheMapOnlyWithAPositionAndAnAddress()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        // A default-constructed QLocale takes on the current default locale, which is what has to
        // be put back at the end.
        const QLocale original;
        // The URL handler, the map address and the default locale are shared by the whole process.
        // The guard also runs when a failed check returns early, and, being declared after the
        // catcher, it unregisters the handler before the catcher is destroyed.
        const auto unset = qScopeGuard([original] {
            QDesktopServices::unsetUrlHandler("https");
            VXMapSearchSite::setBaseAddress({});
            QLocale::setDefault(original);
        });
        VeskInfoNavigator navigator;
        // Calls the slot by name, as a click would. Both objects live in this thread, so a caught
        // address is in the list when the call returns.
        const auto click = [&navigator] { QVERIFY(QMetaObject::invokeMethod(&navigator, "gpsClicked")); };

        // With no map named, nothing opens.
        navigator.setGPSLocation("48.1, 11.5");
        click();
        QVERIFY(catcher.urls.isEmpty());

        VXMapSearchSite::setBaseAddress("https://maps.example.com/search?");
        // Now the address is set but the position is empty, and still nothing opens: both are
        // needed.
        navigator.setGPSLocation({});
        click();
        QVERIFY(catcher.urls.isEmpty());

        // The position cannot add parameters of its own.
        navigator.setGPSLocation("48.1, 11.5&hl=xx#top");
        click();
        QCOMPARE(catcher.urls.size(), 1);
        QUrlQuery query(catcher.urls[0]);
        QCOMPARE(catcher.urls[0].host(), "maps.example.com");
        // Decoded, the parameter holds the entire position, so "&" and "#" were escaped. Left raw,
        // "&" would have started a second "hl" with the value "xx", and "#" a fragment.
        QCOMPARE(query.queryItemValue("q", QUrl::FullyDecoded), "48.1, 11.5&hl=xx#top");
        QCOMPARE(query.allQueryItemValues("hl"), QStringList{"en"});
        QCOMPARE(query.queryItemValue("iwloc"), "A");

        // The navigator already exists when the locale changes, so the language is read at each
        // click. Only the language code is sent, "de" without the country.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        click();
        QCOMPARE(QUrlQuery(catcher.urls.value(1)).queryItemValue("hl"), "de");

        // clear() forgets the position as well, so this click adds nothing to the two addresses
        // caught so far.
        navigator.clear();
        click();
        QCOMPARE(catcher.urls.size(), 2);
    }

    void rgbShowsChannelsOrBlanks()
    {
        VeskRGBWidget rgb;
        QCOMPARE(textOf(rgb, "mRLineEdit"), "   ");
        QCOMPARE(textOf(rgb, "mRLabel"), "Red");
        // Zero is a real channel value and is shown. A negative one means no value and gives three
        // spaces, the same as before anything was set.
        rgb.setValues(0, 128, -5);
        QCOMPARE(textOf(rgb, "mRLineEdit"), "0");
        QCOMPARE(textOf(rgb, "mGLineEdit"), "128");
        QCOMPARE(textOf(rgb, "mBLineEdit"), "   ");
    }
};

} // namespace

VX_TEST_SUITE(InfoNavigatorTest)
#include "InfoNavigatorTest.moc"
