/*
 * Covers the two widgets of the histogram panel: the one that shows a ready-made chart with a
 * clipping button in each top corner, and the strip of eleven numbered zones. The panel is given
 * an image or null and must show or hide its buttons to match, while the two buttons act as one
 * switch with one signal. The strip is checked by rendering it and counting nearly white and
 * nearly black pixels zone by zone, which avoids depending on the exact shapes of the digits.
 */
#include <support/Pixels.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxcore/base/VXRef.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/editors/histogram/VeskHistogramWidget.h>
#include <vxwidgets/editors/histogram/VeskZonesWidget.h>

#include <QLabel>

namespace {

/// The strip's pixels that are nearly white or nearly black within one zone.
std::pair<int, int> inkIn(const QImage& inStrip, int inZone, int inCellWidth)
{
    int light = 0;
    int dark = 0;
    for (int y = 0; y < inStrip.height(); ++y) {
        for (int x = inZone * inCellWidth; x < (inZone + 1) * inCellWidth; ++x) {
            const int grey = qGray(inStrip.pixel(x, y));
            light += grey > 230;
            dark += grey < 20;
        }
    }
    return {light, dark};
}

class HistogramPanelTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void panelShowsTheButtonsOnlyWithAPicture()
    {
        VeskHistogramWidget panel;
        // isVisible is true only while the parents are visible too, so the panel has to be shown
        // before the buttons' state means anything.
        panel.show();
        QCOMPARE(panel.width(), 256);
        QVERIFY(panel.histogramLabel()->pixmap().isNull());
        QVERIFY(!panel.leftClippingButton()->isVisible());

        QImage chart(256, 100, QImage::Format_RGB32);
        chart.fill(Qt::darkGreen);
        const auto image = makeRef<__VXImage>(chart);
        panel.update(image.get(), 0, 0);
        QVERIFY(panel.leftClippingButton()->isVisible() && panel.rightClippingButton()->isVisible());
        // Row 120 lies below the chart's own 100 rows, so the chart cannot simply sit at the top
        // in its own size.
        QCOMPARE(panel.grab().toImage().pixelColor(128, 120), QColor(Qt::darkGreen));

        panel.resize(256, 220);
        const QRect label = panel.histogramLabel()->geometry();
        // The buttons must follow the label when the panel is resized, the left one with its top
        // left corner and the right one with its right edge.
        QCOMPARE(panel.leftClippingButton()->geometry(), QRect(label.topLeft(), QSize(16, 16)));
        QCOMPARE(panel.rightClippingButton()->geometry().right(), label.right());
        QCOMPARE(panel.rightClippingButton()->y(), 0);

        // A null image is a valid argument: it clears the picture and hides the buttons again.
        panel.update(nullptr, 0, 0);
        QVERIFY(panel.histogramLabel()->pixmap().isNull());
        QVERIFY(!panel.rightClippingButton()->isVisible());
    }

    void eitherToggleTurnsBothAndReportsOnce()
    {
        VeskHistogramWidget panel;
        QImage chart(256, 100, QImage::Format_RGB32);
        chart.fill(Qt::black);
        // The reference is a temporary that ends with this statement, so the panel must have taken
        // what it needs from the image by then. A picture is set first because the buttons stay
        // hidden without one.
        panel.update(makeRef<__VXImage>(chart).get(), 0, 0);
        panel.show();
        Test::SignalLog log;
        log.watch(&panel, &VeskHistogramWidget::enableClippingMask, "clip");

        QTest::mouseClick(panel.leftClippingButton(), Qt::LeftButton);
        // One click changes two buttons but must give a single report; a second one would appear
        // in this text.
        QCOMPARE(log.take(), "clip 1");
        QVERIFY(panel.rightClippingButton()->isChecked());
        QTest::mouseClick(panel.rightClippingButton(), Qt::LeftButton);
        QCOMPARE(log.take(), "clip 0");
        QVERIFY(!panel.leftClippingButton()->isChecked());

        // Setting the state from code checks both buttons without a signal, so a host can call it
        // in answer to a report without starting a loop.
        panel.setClippingButtonState(true);
        QVERIFY(panel.leftClippingButton()->isChecked() && panel.rightClippingButton()->isChecked());
        QVERIFY(log.isEmpty());
        // A host builds the panel through the meta-object system.
        QVERIFY(QScopedPointer(VeskHistogramWidget::staticMetaObject.newInstance(Q_ARG(QWidget*, nullptr))));
    }

    void zonesShareTheWidthEvenly_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cellWidth");
        QTest::newRow("exact") << 110 << 10;
        // 115 / 11 gives cells of 10 pixels and leaves 5 over on the right.
        QTest::newRow("remainder") << 115 << 10;
        QTest::newRow("wide") << 330 << 30;
    }

    void zonesShareTheWidthEvenly()
    {
        QFETCH(int, width);
        QFETCH(int, cellWidth);
        VeskZonesWidget strip;
        strip.resize(width, strip.sizeHint().height());
        const QImage image = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Zone 5 is numbered in white, zone 6 in black; the spare pixels on the right hold no number.
        QVERIFY(inkIn(image, 5, cellWidth).first > 0);
        QCOMPARE(inkIn(image, 5, cellWidth).second, 0);
        QVERIFY(inkIn(image, 6, cellWidth).second > 0);
        const QImage spare = image.copy(11 * cellWidth, 0, width - 11 * cellWidth, image.height());
        // With no pixels to spare, the copy has no width and is a null image, which counts as free
        // of ink and must not be scanned.
        QCOMPARE(spare.isNull() ? 0 : inkIn(spare, 0, spare.width()).second, 0);
    }

    void zonesAreOneLineOfTheirFontHigh()
    {
        VeskZonesWidget strip;
        const int usual = strip.sizeHint().height();
        QCOMPARE(usual, strip.fontMetrics().height());
        QFont larger = strip.font();
        // Doubling works only for a font sized in points; one sized in pixels reports a point size
        // of -1.
        larger.setPointSizeF(larger.pointSizeF() * 2);
        strip.setFont(larger);
        QVERIFY(strip.sizeHint().height() > usual);
        QCOMPARE(strip.minimumSizeHint().height(), strip.sizeHint().height());
    }
};

} // namespace

VX_TEST_SUITE(HistogramPanelTest)
#include "HistogramPanelTest.moc"
