/*
 * Checks what a label shows and what it reports: stock pictures, heading fonts, elided text,
 * clicks, holds and tool tips. Picture and text style exclude each other, so setting one has to
 * clear or override the other. Painting is judged by comparing grabbed pictures, and the order of
 * signals by a log that is emptied at each reading. The overlay label and the clickable label are
 * covered by the last two tests.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/labels/VeskClickableLabel.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/labels/VeskLabelHUD.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolTip>

namespace {

class VeskLabelTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void everyStockPictureLoadsAndFixesTheSize()
    {
        const QMetaEnum images = QMetaEnum::fromType<VeskLabel::LabelImage>();
        // Goes through the enum's own key list from index 1, so a picture added later is tested
        // without a change here.
        for (int index = 1; index < images.keyCount(); ++index) {
            VeskLabel label("Caption");
            label.setLabelImage(VeskLabel::LabelImage(images.value(index)));
            QVERIFY2(!label.pixmap().isNull(), images.key(index));
            QCOMPARE(label.labelStyle(), VeskLabel::LabelImageStyle);
            // A high-resolution pixmap has more pixels than the label should occupy, so the size
            // is compared in device-independent units.
            QCOMPARE(label.minimumSize(), label.pixmap().deviceIndependentSize().toSize());
            QCOMPARE(label.maximumSize(), label.minimumSize());
        }
    }

    void theWarningSignReadsOnTheWindow_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    /// One picture serves both looks, so its ink must stand out from the window of each.
    void theWarningSignReadsOnTheWindow()
    {
        QFETCH(QString, look);
        Test::applyTheme(look);
        // The theme outlives this test, so the default one is restored on every way out.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });

        VeskLabel label;
        label.setLabelImage(VeskLabel::WarningImage);
        const QImage image = label.grab().toImage();
        // The top left corner shows the window.
        QCOMPARE_GE(Test::strongestContrast(image, image.pixelColor(0, 0)), 3.0);
    }

    void aPictureOutlastsAnUnknownOneButNotATextStyle()
    {
        VeskLabel label;
        label.setLabelImage(VeskLabel::PhoneImage);
        // An unknown value has to leave the earlier picture and its size in place.
        label.setLabelImage(VeskLabel::LabelImage(99));
        QVERIFY(!label.pixmap().isNull());
        QCOMPARE(label.size(), QSize(18, 35));

        label.setLabelStyle(VeskLabel::HeaderStyle);
        QVERIFY(label.pixmap().isNull());
        // The stored image value is reset along with the pixmap, so the two cannot disagree.
        QCOMPARE(label.labelImage(), VeskLabel::NoImage);
    }

    void noImageLeavesTheTextAlone()
    {
        VeskLabel label("Caption");
        label.setLabelImage(VeskLabel::NoImage);
        QCOMPARE(label.text(), "Caption");
    }

    void headingsAreBoldAndNeverGrowWithTheirLevel()
    {
        VeskLabel label("Heading");
        // Starts as the upper bound for the first heading; from then on each heading is bounded by
        // the one before.
        qreal previousSize = VeskFont::fontPlus().pointSizeF();
        // Counting through the styles relies on the heading values following one another without a
        // gap.
        for (int style = VeskLabel::HeaderStyle; style <= VeskLabel::H6Style; ++style) {
            label.setLabelStyle(VeskLabel::LabelStyle(style));
            QVERIFY(label.font().bold());
            QVERIFY(label.font().pointSizeF() <= previousSize);
            // Asks for a height of at least four thirds of a text line without dividing: a line of
            // 15 pixels needs 20.
            QVERIFY(label.minimumSizeHint().height() * 3 >= label.fontMetrics().height() * 4);
            previousSize = label.font().pointSizeF();
        }
        label.setLabelStyle(VeskLabel::BodyStyle);
        QVERIFY(!label.font().bold());
        // `previousSize` still holds the smallest heading here, and body text must be larger than
        // that.
        QVERIFY(label.font().pointSizeF() > previousSize);
    }

    void elidesOnlyWhatItPaints()
    {
        const QString text = "A rather long name for a photograph.jpg";
        VeskLabel label(text);
        label.setElideMode(Qt::ElideMiddle);
        label.resize(120, 24);
        // This label gets the shortened text as its real text. If both paint the same pixels, the
        // first one shortened its text in the same way.
        VeskLabel expected(label.fontMetrics().elidedText(text, Qt::ElideMiddle, 120));
        expected.resize(label.size());

        QCOMPARE(label.grab().toImage(), expected.grab().toImage());
        QCOMPARE(label.text(), text);
    }

    void tellsAHoldFromAClick()
    {
        VeskLabel label("Original");
        QVERIFY(Test::showAndActivate(label));
        Test::SignalLog log;
        log.watch(&label, &VeskLabel::clicked, "clicked");
        log.watch(&label, &VeskLabel::doubleClicked, "double");
        log.watch(&label, &VeskLabel::holdLabelPressed, "held");
        log.watch(&label, &VeskLabel::holdLabelReleased, "released");

        QTest::mouseClick(&label, Qt::RightButton);
        QTest::mouseDClick(&label, Qt::LeftButton);
        // The right click leaves no entry, and the second release of the double click does not
        // count as another click.
        QCOMPARE(log.take(), "clicked, double");

        label.enableHoldMousePress();
        QTest::mouseClick(&label, Qt::LeftButton);
        // A quick click ends before the hold is recognised, so "held" is missing, but the release
        // is still reported.
        QCOMPARE(log.take(), "clicked, released");

        QTest::mousePress(&label, Qt::LeftButton);
        // Keeps the button down until the hold is logged; an earlier release would make this a
        // plain click.
        QTRY_VERIFY(!log.isEmpty());
        QTest::mouseRelease(&label, Qt::LeftButton);
        QCOMPARE(log.take(), "held, clicked, released");
    }

    void survivesBeingDeletedByItsOwnClick()
    {
        auto label = std::make_unique<VeskLabel>();
        // In this mode a "released" follows "clicked", so the label still has work to do after the
        // handler has deleted it.
        label->enableHoldMousePress();
        label->show();
        connect(label.get(), &VeskLabel::clicked, this, [&] { label.reset(); });
        QMouseEvent release(QEvent::MouseButtonRelease, {}, {}, Qt::LeftButton, {}, {});
        // event() is protected in QWidget but public in QObject, hence the cast. The direct call
        // leaves the label's own code running when the label goes away.
        static_cast<QObject*>(label.get())->event(&release);
        QVERIFY(!label);
    }

    void showsItsTipAtOnce()
    {
        VeskLabel label;
        QVERIFY(Test::showAndActivate(label));
        Test::sendEnter(&label);
        // Without a tip, entering the label must not open an empty one.
        QVERIFY(!QToolTip::isVisible());

        label.setToolTip("Shutter speed");
        Test::sendEnter(&label);
        QCOMPARE(QToolTip::text(), "Shutter speed");
        // The property is emptied once the tip is up, so Qt's own delayed tip has nothing left to
        // show.
        QVERIFY(label.toolTip().isEmpty());
        // The tip is shared by the application and would otherwise stay up for the next test.
        QToolTip::hideText();
    }

    void anOverlayLabelHasOneItalicFont()
    {
        VeskLabelHUD label;
        label.setFont(QFont("Courier", 30, QFont::Normal, true));
        // Asking for an italic font gives the library's main family instead of Courier.
        QCOMPARE(label.font().family(), VeskFont::mainFont().family());
        QVERIFY(label.font().italic());

        label.setFont(QFont("Courier", 30, QFont::Bold));
        // An upright font is taken as it is, so the replacement depends on the italic flag.
        QCOMPARE(label.font().family(), "Courier");
    }

    void aClickableLabelReportsHoveringAndLeftClicks()
    {
        VeskClickableLabel label;
        const QSignalSpy clicks(&label, &VeskClickableLabel::clicked);
        const QSignalSpy hovers(&label, &VeskClickableLabel::mouseOverEvent);

        Test::sendEnter(&label);
        QTest::mouseClick(&label, Qt::RightButton);
        QTest::mouseClick(&label, Qt::LeftButton);
        Test::sendLeave(&label);

        QCOMPARE(clicks.size(), 1);
        // One true on entering and one false on leaving; the clicks in between add no hover
        // report.
        QCOMPARE(QList<QVariantList>(hovers), QList<QVariantList>({{true}, {false}}));
    }
};

} // namespace

VX_TEST_SUITE(VeskLabelTest)
#include "VeskLabelTest.moc"
