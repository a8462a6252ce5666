/*
 * Exercises a single colour wheel, and the group that joins it to a brightness slider, with
 * simulated mouse input and rendered images. Most wheel tests begin with ShownWheel, which gives
 * them a known handle position and an empty log. Expected positions come from kCentre, kRadius and
 * atHue(), which hold only for the smallest wheel. Painting is judged by comparing the rendered
 * disc with one filled independently by discDifference().
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/sliders/VeskHSlider.h>
#include <vxwidgets/editors/wheels/VeskColorWheelGroupWidget.h>
#include <vxwidgets/editors/wheels/VeskColorWheelWidget.h>

#include <QConicalGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

using Wheel = VeskColorWheelWidget;

// This is QRect::center() of the disc at (13, 13) sized 99 by 99: whole numbers, with (13 + 111) /
// 2 = 62.
constexpr QPointF kCentre(62, 62);
// The distance from the centre to the handle at saturation 100, which is less than the disc's
// half-width of 49.5. At saturation 50 the handle is 21.75 away.
constexpr double kRadius = 43.5;

// Hues run counterclockwise from three o'clock. Widget y grows downwards, so the sine is
// subtracted: atHue(90, 10) is (62, 52). Rounding to whole pixels shifts the hue and distance
// slightly, so tests using slanted angles need tolerances.
QPoint atHue(double inDegrees, double inDistance)
{
    const double radians = inDegrees * std::numbers::pi / 180.0;
    return QPointF(kCentre.x() + inDistance * std::cos(radians), kCentre.y() - inDistance * std::sin(radians))
        .toPoint();
}

/// The wheel painted at a pixel ratio, as the window that holds it would paint it.
QImage paintedAt(Wheel& inWheel, double inRatio)
{
    // The image has size times ratio pixels, while the ratio set on it keeps painting in the
    // wheel's own coordinates.
    QImage image(inWheel.size() * inRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(inRatio);
    inWheel.render(&image);
    return image;
}

/// The largest difference in any channel between the painted wheel's disc and the disc filled there directly with
/// the hue and the white fade, leaving out the handle and the centre mark.
int discDifference(const Wheel& inWheel, const QImage& inPainted)
{
    const double ratio = inPainted.devicePixelRatio();
    QImage expected(inPainted.size(), inPainted.format());
    expected.setDevicePixelRatio(ratio);
    // The corner pixel lies outside the disc, so it supplies the background that the antialiased
    // edge blends with.
    expected.fill(inPainted.pixelColor(0, 0));
    const QRect disc = inWheel.colorWheelRect();
    const QPointF centre = disc.center();
    QConicalGradient hues(centre, 0.0);
    // One stop per degree keeps the blend between neighbouring stops close to the true hue.
    for (int i = 0; i < 360; ++i)
        hues.setColorAt(i / 360.0, QColor::fromHsvF(float(i) / 360.0f, 1.0f, 1.0f, 1.0f));
    QRadialGradient fade(centre, disc.width() / 2.0);
    // White goes from opaque at the centre to an alpha of 0.01 at 99 percent of the radius, and
    // keeps that alpha to the edge.
    for (int i = 0; i < 100; ++i)
        fade.setColorAt(i / 100.0, QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(100 - i) / 100.0f));
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(hues);
        painter.drawEllipse(disc);
        painter.setBrush(fade);
        painter.drawEllipse(disc);
    }

    int largest = 0;
    for (int y = 0; y < inPainted.height(); ++y) {
        for (int x = 0; x < inPainted.width(); ++x) {
            // Takes the middle of the pixel and divides by the ratio, because the disc and the
            // handle are given in logical coordinates.
            const QPointF point((x + 0.5) / ratio, (y + 0.5) / ratio);
            // Pixels more than 1 beyond the edge, within 10 of the handle or within 3 of the
            // centre are skipped, since the expected image has neither handle nor mark.
            if (QLineF(point, centre).length() > disc.width() / 2.0 + 1.0
                || QLineF(point, inWheel.handlePosition()).length() < 10.0 || QLineF(point, centre).length() < 3.0)
                continue;
            const QColor painted = inPainted.pixelColor(x, y);
            const QColor filled = expected.pixelColor(x, y);
            largest = std::max({largest, std::abs(painted.red() - filled.red()),
                                std::abs(painted.green() - filled.green()), std::abs(painted.blue() - filled.blue())});
        }
    }
    return largest;
}

/// A shown wheel whose handle starts at hue 120 and saturation 50.
struct ShownWheel
{
    // The wheel is shown first because a hidden one holds back its hue and saturation. The signals
    // are watched last, so the log does not contain this setup.
    ShownWheel()
    {
        wheel.show();
        wheel.setHueSaturation(120, 50);
        log.watch(&wheel, &Wheel::hueSaturationChanged, "changing");
        log.watch(&wheel, &Wheel::hueSaturationChangesCompleted, "changed");
    }

    Wheel wheel;
    Test::SignalLog log;
};

class VeskColorWheelWidgetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void geometryOfTheSmallestWheel()
    {
        ShownWheel shown;
        QCOMPARE(shown.wheel.size(), QSize(125, 125));
        QCOMPARE(shown.wheel.colorWheelRect(), QRect(13, 13, 99, 99));
        QCOMPARE(QPointF(shown.wheel.colorWheelRect().center()), kCentre);
        // Hue 120 at half saturation: cos 120 is -0.5 and sin 120 is sqrt(3) / 2, and each is
        // halved again by the saturation.
        const QPointF atHalf(kCentre.x() - 0.25 * kRadius, kCentre.y() - std::sqrt(3.0) / 4.0 * kRadius);
        QVERIFY(QLineF(shown.wheel.handlePosition(), atHalf).length() < 1e-9);
        // The press is 41 from the centre, short of the 43.5 for full saturation, yet the handle
        // snaps out to the rim.
        QTest::mousePress(&shown.wheel, Qt::LeftButton, {}, atHue(0, 41));
        QCOMPARE(shown.wheel.handlePosition(), kCentre + QPointF(kRadius, 0));
        QCOMPARE(shown.wheel.saturation(), 100.0);
    }

    void pressPlacesTheHandle_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        // The centre has no direction, so the hue stays at 120 while the saturation drops to 0.
        QTest::newRow("on the centre") << (kCentre + QPointF(2, 1)).toPoint() << false << 120.0 << 0.0;
        // Outside the disc only the hue follows the pointer; the saturation keeps its starting 50.
        QTest::newRow("outside the disc") << atHue(30, 58) << false << 30.0 << 50.0;
        QTest::newRow("on the rim band") << atHue(200, 40) << false << 200.0 << 100.0;
        // The point rounds to an offset of (14, -14), about 19.8 long, and 19.8 / 43.5 is roughly
        // 46 percent.
        QTest::newRow("inside") << atHue(45, 20) << false << 45.0 << 46.0;
        // Shift holds the hue at 120 and lets the saturation change. Outside the disc, where the
        // saturation is kept as well, nothing moves.
        QTest::newRow("inside with Shift") << atHue(45, 20) << true << 120.0 << 46.0;
        QTest::newRow("outside with Shift") << atHue(30, 58) << true << 120.0 << 50.0;
    }

    void pressPlacesTheHandle()
    {
        QFETCH(QPoint, position);
        QFETCH(bool, shift);
        QFETCH(double, hue);
        QFETCH(double, saturation);
        ShownWheel shown;
        QTest::mousePress(&shown.wheel, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, position);
        QVERIFY2(std::abs(shown.wheel.hue() - hue) < 1.5, qPrintable(QString::number(shown.wheel.hue())));
        QVERIFY2(std::abs(shown.wheel.saturation() - saturation) < 2.0,
                 qPrintable(QString::number(shown.wheel.saturation())));
        QVERIFY(shown.log.take().startsWith("changing"));
    }

    void shiftDragDropsACrossingIntoAnotherQuadrant()
    {
        ShownWheel shown;
        const QPoint upRight = (kCentre + QPointF(10, -10)).toPoint();
        QTest::mousePress(&shown.wheel, Qt::LeftButton, Qt::ShiftModifier, upRight);
        shown.log.take();
        Test::moveMouse(&shown.wheel, (kCentre + QPointF(-10, -10)).toPoint(), Qt::LeftButton, Qt::ShiftModifier);
        // The pointer has gone from the upper right quadrant to the upper left, so the move is
        // dropped without a signal. The dropped position must not become the new reference, or the
        // next move back would count as a crossing too.
        QVERIFY(shown.log.isEmpty());
        Test::moveMouse(&shown.wheel, (kCentre + QPointF(20, -20)).toPoint(), Qt::LeftButton, Qt::ShiftModifier);
        // The offset (20, -20) is about 28.28 long, which gives a saturation near 65, still at the
        // held hue of 120.
        QCOMPARE(shown.log.take(), QStringLiteral("changing 120 %1").arg(std::hypot(20, 20) / kRadius * 100));
    }

    void onlyTheReleaseIsFinal()
    {
        VeskColorWheelGroupWidget group;
        group.show();
        Test::SignalLog log;
        log.watch(&group, &VeskColorWheelGroupWidget::hsvChanged, "hsv");
        Test::dragMouse(group.colorWheel(), atHue(0, 10), atHue(90, 10));
        const QStringList reports = log.take().split(", ");
        // The whole drag gives six reports. Each ends with the brightness, 0 here, and a flag that
        // is 1 only once the button is released; the first, fifth and last are checked.
        QCOMPARE(reports.size(), 6);
        QVERIFY(reports.first().endsWith(" 0 0"));
        QVERIFY(reports[4].endsWith(" 0 0"));
        QVERIFY(reports.last().startsWith("hsv 90 "));
        QVERIFY(reports.last().endsWith(" 0 1"));
    }

    void pressingOnTheHueStaysWithinATurn()
    {
        ShownWheel shown;
        // Just below three o'clock, a hue of a little under 360.
        const QPoint justBelow = (kCentre + QPointF(60, 1)).toPoint();
        QTest::mousePress(&shown.wheel, Qt::LeftButton, {}, justBelow);
        QVERIFY(shown.wheel.hue() > 359.0);
        QTest::mouseRelease(&shown.wheel, Qt::LeftButton, {}, justBelow);
        // Pressing again where the hue already points moves it further on. It has to wrap to just
        // above 0 and never be stored as 360 or more.
        QTest::mousePress(&shown.wheel, Qt::LeftButton, {}, justBelow);
        QVERIFY2(shown.wheel.hue() >= 0.0 && shown.wheel.hue() < 1.0, qPrintable(QString::number(shown.wheel.hue())));
        // Forces a paint with the wrapped hue.
        shown.wheel.grab();
    }

    void swatchShowsTheBrightness_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("swatch");
        QTest::newRow("lowest") << -100.0 << QColor(Qt::black);
        QTest::newRow("highest") << 100.0 << QColor(Qt::red);
    }

    void swatchShowsTheBrightness()
    {
        QFETCH(double, value);
        ShownWheel shown;
        // Hue 0 at full saturation is pure red, so the swatch should run from black at -100 to red
        // at 100.
        QTest::mousePress(&shown.wheel, Qt::LeftButton, {}, atHue(0, 41));
        shown.wheel.setValue(value);
        Test::sendEnter(&shown.wheel);
        // Just outside the rim, towards the hue.
        QTEST(shown.wheel.grab().toImage().pixelColor(119, 62), "swatch");
    }

    void discFollowsSizeAndPixelRatio()
    {
        ShownWheel shown;
        Test::sendEnter(&shown.wheel);
        QVERIFY(discDifference(shown.wheel, paintedAt(shown.wheel, 1.0)) <= 2);
        // Moves the handle, and the area left out of the comparison with it, before the pixel
        // ratio changes at the same size.
        Test::moveMouse(&shown.wheel, atHue(250, 30), Qt::LeftButton);
        QVERIFY(discDifference(shown.wheel, paintedAt(shown.wheel, 2.0)) <= 2);
        // A new size is then tried at several ratios, among them 1.25, where pixels and logical
        // units do not line up.
        shown.wheel.setScaleFactor(1.6);
        for (const double ratio : {1.0, 1.25, 2.0})
            QVERIFY2(discDifference(shown.wheel, paintedAt(shown.wheel, ratio)) <= 2,
                     qPrintable(QString::number(ratio)));
    }

    void hueAndSaturationWaitForTheFirstShow()
    {
        Wheel wheel;
        Test::SignalLog log;
        log.watch(&wheel, &Wheel::hueSaturationChanged, "changing");
        wheel.setHueSaturation(30, 50);
        wheel.setHueSaturation(90, 80);
        QVERIFY(log.isEmpty());
        wheel.show();
        // Only the last pair set before the show is applied, and it is reported once.
        QCOMPARE(log.take(), "changing 90 80");
        const QPointF placed = wheel.handlePosition();
        // Hue 90 points straight up, and saturation 80 gives 0.8 * 43.5 = 34.8, so the handle is
        // at (62, 27.2).
        QVERIFY(QLineF(placed, kCentre + QPointF(0, -0.8 * kRadius)).length() < 1e-9);

        wheel.hide();
        wheel.show();
        // Waiting values are used up by the first show; a later one neither reports nor moves the
        // handle.
        QVERIFY(log.isEmpty());
        QCOMPARE(wheel.handlePosition(), placed);
    }

    void hoverBrightensAndReports()
    {
        ShownWheel shown;
        Test::SignalLog log;
        log.watch(&shown.wheel, &Wheel::activatedChanged, "active");
        Test::sendEnter(&shown.wheel);
        // Entering reports the current colour although nothing changed, which is how a read-out
        // elsewhere can pick it up.
        QCOMPARE(shown.log.take(), "changing 120 50");
        Test::sendLeave(&shown.wheel);
        QCOMPARE(log.take(), "active 1, active 0");
    }

    void scalingGrowsButNeverShrinks()
    {
        ShownWheel shown;
        shown.wheel.setScaleFactor(2.0);
        QCOMPARE(shown.wheel.size(), QSize(250, 250));
        // The handle keeps its hue and saturation on the larger disc.
        const QPointF offset = shown.wheel.handlePosition() - QPointF(shown.wheel.colorWheelRect().center());
        // The same -10 + 4 turns the small disc's 49.5 into kRadius. Here it gives 106, and
        // saturation 50 puts the handle 53 from the centre.
        QVERIFY(std::abs(std::hypot(offset.x(), offset.y()) - 0.5 * (112 - 10 + 4)) < 1e-9);
        shown.wheel.setScaleFactor(0.5);
        // The factor 0.5 is stored, but the size stops at 125. The negative factor after it is
        // ignored, so 0.5 remains.
        QCOMPARE(shown.wheel.size(), QSize(125, 125));
        shown.wheel.setScaleFactor(-1);
        QCOMPARE(shown.wheel.scaleFactor(), 0.5);
    }

    void groupSetsAllThree()
    {
        VeskColorWheelGroupWidget group;
        Test::SignalLog log;
        log.watch(&group, &VeskColorWheelGroupWidget::hsvChanged, "hsv");
        group.setHSV(200, 40, -30.7);
        // The slider holds whole numbers and the fraction is cut off: -30.7 becomes -30, where
        // rounding would give -31.
        QCOMPARE(group.getHSlider()->value(), -30);
        // The three values arrive together in one report, even though the group has not been
        // shown.
        QCOMPARE(log.take(), "hsv 200 40 -30 0");
        group.setTitle("Shadows");
        QCOMPARE(group.title(), "Shadows");
        QCOMPARE(group.getHSlider()->minimum(), -100);
        QCOMPARE(group.getHSlider()->maximum(), 100);
    }
};

} // namespace

VX_TEST_SUITE(VeskColorWheelWidgetTest)
#include "VeskColorWheelWidgetTest.moc"
