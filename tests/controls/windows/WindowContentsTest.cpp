/*
 * Renders window contents into images and checks single pixels, then checks the mask a tip gives
 * its window. The mask tests run only where window opacity is not supported, and an override
 * decides whether masks count as available.
 */
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/windows/VeskPictureWidget.h>
#include <vxwidgets/controls/windows/VeskToolTipContentFrame.h>

#include <QPainter>

namespace {

class WindowContentsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aPictureIsStretchedOverTheWholeWidget()
    {
        QPixmap picture(100, 50);
        picture.fill(Qt::blue);
        // The temporary painter ends with this statement, before the pixmap is changed again. The
        // ratio is set afterwards because with a ratio of 2 the painter would see a 50 by 25 area,
        // and this rectangle would fall outside it.
        QPainter(&picture).fillRect(0, 25, 100, 25, Qt::green);
        picture.setDevicePixelRatio(2);
        VeskPictureWidget widget;
        widget.resize(200, 200);
        widget.setPixmap(picture);

        const QImage shown = widget.grab().toImage();
        // The colours meet at row 25 of 50, which becomes y 100 of 200. The last sample would miss
        // the picture if its proportions were kept, as it would then end at y 150.
        QCOMPARE(shown.pixelColor(1, 90), Qt::blue);
        QCOMPARE(shown.pixelColor(198, 110), Qt::green);
        QCOMPARE(shown.pixelColor(198, 198), Qt::green);
    }

    void aTipIsACardWithAFadingShadow()
    {
        VeskToolTipContentFrame frame;
        const QImage shown = frame.grab().toImage();
        QCOMPARE(QRect(frame.body()->mapTo(&frame, QPoint()), frame.body()->size()), QRect(10, 10, 180, 180));

        const auto alphaAt = [&](int inX, int inY) { return shown.pixelColor(inX, inY).alpha(); };
        QCOMPARE(alphaAt(0, 0), 0);
        // The shadow grows denser towards the card, so x 2 is fainter than x 6.
        QVERIFY(0 < alphaAt(2, 100) && alphaAt(2, 100) < alphaAt(6, 100));
        QVERIFY(alphaAt(100, 100) > 240);
    }

    void withoutTranslucencyATipIsCutToItsCard()
    {
        if (VXQtSysInfo::windowOpacitySupported())
            QSKIP("This platform shows translucent windows as they are");
        const VXQtSysInfo::WindowMaskOverride masks(true);
        VeskToolTipContentFrame frame;
        frame.resize(240, 240);
        frame.show();
        QTRY_VERIFY(!frame.mask().isEmpty());

        const QRegion mask = frame.mask();
        // The mask starts 8 pixels in from each side: 240 - 2 * 8 = 224. Points (9, 9) and (230,
        // 230) lie inside that rectangle but outside the mask, because its corners are cut.
        QCOMPARE(mask.boundingRect(), QRect(8, 8, 224, 224));
        QVERIFY(mask.contains(QPoint(120, 8)));
        QVERIFY(!mask.contains(QPoint(9, 9)));
        QVERIFY(!mask.contains(QPoint(230, 230)));

        // Shown inside another widget, as a page of samples does, it keeps its shadow.
        QWidget holder;
        auto* inside = new VeskToolTipContentFrame(&holder);
        // Makes the frame an ordinary child of the holder instead of a window of its own.
        inside->setWindowFlags(Qt::Widget);
        inside->resize(240, 240);
        holder.show();
        QTRY_VERIFY(inside->isVisible());
        QVERIFY(inside->mask().isEmpty());
    }

    /// Where the system cannot cut a window either, a mask would only make Qt warn at every resize of the tip.
    void aTipAsksForNoMaskThatTheSystemCannotMake()
    {
        if (VXQtSysInfo::windowOpacitySupported())
            QSKIP("This platform shows translucent windows as they are");
        const VXQtSysInfo::WindowMaskOverride masks(false);
        // Must come before the frame is shown, so that a warning from the first show or from the
        // later resize fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("window masks")));
        VeskToolTipContentFrame frame;
        frame.resize(240, 240);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.resize(200, 200);
        QTRY_COMPARE(frame.size(), QSize(200, 200));
        QVERIFY(frame.mask().isEmpty());
    }
};

} // namespace

VX_TEST_SUITE(WindowContentsTest)
#include "WindowContentsTest.moc"
