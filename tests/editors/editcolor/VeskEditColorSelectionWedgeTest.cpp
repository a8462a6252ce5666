/*
 * Checks a colour wheel's selection wedge on its own, with a plain struct standing in for the
 * wheel that would feed it. Each test fills in hues and saturation limits, puts the wedge into a
 * scene, then looks at its outline, its items or its rendered pixels, or moves one of its edges. A
 * move goes through childMoved, which writes the new limit back into the struct and emits a signal
 * that the log turns into text. Expected points are given as a hue and a radius around the wheel's
 * centre.
 */
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/editors/editcolor/IVXColorEditWidgetController.h>
#include <vxwidgets/editors/editcolor/VeskEditColorEdges.h>
#include <vxwidgets/editors/editcolor/VeskEditColorSelectionWedge.h>
#include <vxwidgets/editors/editcolor/VeskEditColorTargetColor.h>

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// QRect works out its centre from whole, inclusive corners: 11 and 188 average 99.5, which becomes
// 99. The centre and radius below belong to this rectangle and must change with it.
constexpr QRect kWheelRect(11, 11, 178, 178);
constexpr QPointF kCentre(99, 99);
constexpr double kRadius = 89.0;

// Scene y grows downwards, so the sine is subtracted to let hues run anticlockwise: 90 degrees at
// radius 89 gives (99, 10), straight above the centre.
QPointF atHue(double inDegrees, double inRadius)
{
    const double radians = inDegrees * std::numbers::pi / 180.0;
    return {kCentre.x() + inRadius * std::cos(radians), kCentre.y() - inRadius * std::sin(radians)};
}

/// The values a wheel would give.
struct Numbers
{
    float hue = 0;
    // Saturation is a percentage while the limits below are fractions, so 40 here lies between 0.2
    // and 0.8.
    float saturation = 40;
    // The default range crosses zero: from 330 up to 30 is a span of 60 degrees around the hue of
    // 0.
    float lower = 330;
    float upper = 30;
    float inner = 0.2f;
    float outer = 0.8f;
    float featherAmount = 0;
};

// Numbers stays a plain aggregate so that a test can name just the fields it changes; the
// constructor and virtual functions here rule out designated initialisers. The setters write the
// fields that the getters read, so a test finds a new limit in inner or outer.
struct Values : Numbers, IVXColorEditWidgetController
{
    explicit Values(const Numbers& inNumbers)
        : Numbers(inNumbers)
    {
    }

    float selectedColorHsvHue() const override { return hue; }
    float selectedColorHsvSaturation() const override { return saturation; }
    float selectedColorHsvValue() const override { return 50; }
    float hueRangeMin() const override { return lower; }
    float hueRangeCenter() const override { return hue; }
    float hueRangeMax() const override { return upper; }
    float feather() const override { return featherAmount; }
    float saturationRangeMin() const override { return inner; }
    void setSaturationRangeMin(float inValue) override { inner = inValue; }
    float saturationRangeMax() const override { return outer; }
    void setSaturationRangeMax(float inValue) override { outer = inValue; }
};

struct WedgeInScene
{
    explicit WedgeInScene(const Numbers& inValues = {})
        : values(inValues)
    {
        wedge.addToScene(&scene);
        log.watch(&wedge, &VeskEditColorSelectionWedge::saturationMinChangedSignal, "min");
        log.watch(&wedge, &VeskEditColorSelectionWedge::saturationMaxChangedSignal, "max");
    }

    VeskEditColorTargetColor* target() const
    {
        return dynamic_cast<VeskEditColorTargetColor*>(wedge.childItems().value(0));
    }

    /// Drags the outer arc or the inner chord to a point, and lets go there.
    void drag(QGraphicsItem* inEdge, const QPointF& inPoint) { wedge.childMoved(inEdge, inPoint, {}, true); }

    // Source and target rectangles are equal, so a scene point is also the image pixel at the same
    // coordinates. The image starts transparent, which lets alpha tell whether anything was drawn
    // there.
    QImage render()
    {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
        return image;
    }

    // The order of these members matters. The wedge takes the address of values, and it must be
    // destroyed before the scene: an item leaves its scene when it goes, whereas a scene that went
    // first would delete a wedge that was never on the heap.
    Values values;
    QGraphicsScene scene{0, 0, 500, 500};
    VeskEditColorSelectionWedge wedge{&values, kWheelRect};
    Test::SignalLog log;
};

class VeskEditColorSelectionWedgeTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void outlineSpansTheHuesAcrossZero()
    {
        // The range is 20 degrees wide across zero, so 355 must count as inside although it is
        // greater than the upper limit of 10.
        WedgeInScene inScene({.lower = 350, .upper = 10, .inner = 0.0f, .outer = 0.9f});
        const QPainterPath& outline = inScene.wedge.path();
        QVERIFY(outline.contains(atHue(0, 50)));
        QVERIFY(outline.contains(atHue(355, 50)));
        QVERIFY(!outline.contains(atHue(20, 50)));
        QVERIFY(!outline.contains(atHue(340, 50)));
        // The chord keeps 10 pixels from the centre, however low the inner limit.
        QVERIFY(!outline.contains(atHue(0, 7)));
        QVERIFY(outline.contains(atHue(0, 14)));
        // The outer limit lies at 0.9 * 89 = 80.1 pixels, so 82 is just past it.
        QVERIFY(!outline.contains(atHue(0, 82)));
        QCOMPARE(inScene.wedge.pathForColorSelectionWedge({350, 10, 0.0f, 0.9f}), outline);
        QVERIFY(inScene.wedge.pathForColorSelectionWedge({350, 10, 0.0f, 0.5f}) != outline);
    }

    void targetMarksTheSelectedColour()
    {
        WedgeInScene inScene({.hue = 10, .saturation = 40});
        // The ring is drawn 3 pixels up and left of the item's position.
        const QPointF ring = inScene.wedge.selectedColorCenter() - QPointF(3, 3);
        // 40 % of the radius of 89 is 35.6 pixels.
        QVERIFY(QLineF(ring, atHue(10, 178 * 0.4 / 2)).length() < 1e-3);
    }

    void arcSetsTheOuterLimit_data()
    {
        // Qt Test checks the type of each cell against its column, so the f suffixes in the rows
        // are needed: a double does not fit a float column.
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("radius");
        QTest::addColumn<float>("outer");
        QTest::newRow("inward") << 330.0f << 30.0f << 0.0 << 0.6 * kRadius << 0.6f;
        // 10 pixels is about 0.11 of the radius, but the arc stops at 0.45, still outside the
        // selected colour at 0.3.
        QTest::newRow("past the selected colour") << 330.0f << 30.0f << 0.0 << 10.0 << 0.45f;
        // 89 / 89 is exactly 1 and is accepted, while the next row's point past the rim, 120 / 89,
        // is held at 0.99.
        QTest::newRow("on the rim") << 330.0f << 100.0f << 90.0 << kRadius << 1.0f;
        QTest::newRow("beyond the rim") << 330.0f << 30.0f << 0.0 << 120.0 << 0.99f;
        // The lower hue belongs to the range and the upper one does not: the same drag at hue 0 is
        // taken here and ignored in the next row.
        QTest::newRow("at the lower hue") << 0.0f << 60.0f << 0.0 << 0.6 * kRadius << 0.6f;
        QTest::newRow("at the upper hue") << 300.0f << 0.0f << 0.0 << 0.6 * kRadius << -1.0f;
        QTest::newRow("outside the hues") << 330.0f << 30.0f << 180.0 << 0.6 * kRadius << -1.0f;
    }

    void arcSetsTheOuterLimit()
    {
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(double, hue);
        QFETCH(double, radius);
        QFETCH(float, outer);
        // The selected colour lies at 0.3 of the radius, the inner limit at 0.2.
        WedgeInScene inScene({.hue = 0, .saturation = 30, .lower = lower, .upper = upper});
        inScene.drag(inScene.wedge.topSaturation(), atHue(hue, radius));
        // A negative limit marks the rows whose drag must be ignored, leaving no signal and the
        // default of 0.8.
        if (outer < 0.0f) {
            QCOMPARE(inScene.log.take(), QString());
            QCOMPARE(inScene.values.outer, 0.8f);
            return;
        }
        // The tolerance has to stay below 0.01, or the rows expecting 1 and 0.99 could no longer
        // be told apart.
        QVERIFY2(std::abs(inScene.values.outer - outer) < 0.004f, qPrintable(QString::number(inScene.values.outer)));
        QCOMPARE(inScene.log.take(), QStringLiteral("max %1 1").arg(inScene.values.outer));
    }

    void chordSetsTheInnerLimit_data()
    {
        QTest::addColumn<float>("outer");
        QTest::addColumn<double>("radius");
        QTest::addColumn<float>("inner");
        QTest::newRow("inward") << 0.8f << 0.1 * kRadius << 0.1f;
        // The drag asks for 0.5, but the chord is held at 0.335, near the selected colour at 0.3.
        QTest::newRow("past the selected colour") << 0.8f << 0.5 * kRadius << 0.335f;
        // Now the outer limit of 0.4 holds the chord back: 0.3 would still lie inside it, yet 0.15
        // is the most it gets.
        QTest::newRow("against a narrow band") << 0.4f << 0.3 * kRadius << 0.15f;
        QTest::newRow("with no room for a band") << 0.2f << 0.1 * kRadius << 0.01f;
        // The centre is no valid place for the chord, so the default of 0.2 stays.
        QTest::newRow("onto the centre") << 0.8f << 0.0 << 0.2f;
    }

    void chordSetsTheInnerLimit()
    {
        QFETCH(float, outer);
        QFETCH(double, radius);
        QFETCH(float, inner);
        WedgeInScene inScene({.hue = 0, .saturation = 30, .outer = outer});
        inScene.drag(inScene.wedge.bottomSaturation(), atHue(0, radius));
        QVERIFY2(std::abs(inScene.values.inner - inner) < 0.004f, qPrintable(QString::number(inScene.values.inner)));
        // One check covers both cases: the drag onto the centre must stay silent, and the other
        // rows must report something.
        QCOMPARE(inScene.log.isEmpty(), radius == 0.0);
    }

    void featherShowsOnlyInItsRange_data()
    {
        QTest::addColumn<float>("feather");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << 0.0f << false;
        // A feather this small must draw nothing outside the outline, just like none at all.
        QTest::newRow("below a pixel") << 4.0f << false;
        QTest::newRow("a little") << 30.0f << true;
        QTest::newRow("full") << 100.0f << true;
        QTest::newRow("beyond full") << 105.0f << false;
    }

    void featherShowsOnlyInItsRange()
    {
        QFETCH(float, feather);
        QFETCH(bool, shown);
        WedgeInScene inScene({.featherAmount = feather});
        // The range ends at 30 degrees, so 34 at radius 50 lies about 3.5 pixels outside the edge,
        // where only a feather can leave colour.
        const QImage image = inScene.render();
        // Just past the upper hue, and well inside.
        QCOMPARE(qAlpha(image.pixel(atHue(34, 50).toPoint())) > 0, shown);
        QCOMPARE(image.pixelColor(atHue(0, 50).toPoint()).alpha(), 255);
        // Red is full although the controller gives a value of 50, so that value does not darken
        // the wedge here.
        QCOMPARE(image.pixelColor(atHue(0, 50).toPoint()).red(), 255);
        QVERIFY(image.pixelColor(atHue(0, 50).toPoint()).green() < 160);
        QCOMPARE(qAlpha(image.pixel(atHue(180, 50).toPoint())), 0);
    }

    void edgesPointTheirCursorsAlongTheRadius_data()
    {
        QTest::addColumn<float>("hue");
        QTest::addColumn<int>("shape");
        QTest::newRow("right") << 0.0f << int(Qt::SizeHorCursor);
        // 340 is 20 degrees short of a full turn but 25 past the diagonal at 315, so it counts as
        // pointing right.
        QTest::newRow("just under a turn") << 340.0f << int(Qt::SizeHorCursor);
        QTest::newRow("up and right") << 45.0f << int(Qt::SizeBDiagCursor);
        QTest::newRow("up") << 90.0f << int(Qt::SizeVerCursor);
        // 120 is nearer to the diagonal at 135 than to straight up at 90.
        QTest::newRow("up and left") << 120.0f << int(Qt::SizeFDiagCursor);
        QTest::newRow("down") << 270.0f << int(Qt::SizeVerCursor);
        // QColor gives a grey the hue -1, which is -360 once scaled to degrees.
        QTest::newRow("grey") << -360.0f << int(Qt::SizeHorCursor);
    }

    void edgesPointTheirCursorsAlongTheRadius()
    {
        QFETCH(float, hue);
        QFETCH(int, shape);
        WedgeInScene inScene({.hue = hue});
        for (QGraphicsItem* edge :
             std::initializer_list<QGraphicsItem*>{inScene.wedge.topSaturation(), inScene.wedge.bottomSaturation()}) {
            // The hover event goes straight to the edge through the scene, so neither a view nor a
            // real pointer is needed before the cursor is read.
            QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
            inScene.scene.sendEvent(edge, &enter);
            QCOMPARE(int(edge->cursor().shape()), shape);
        }
    }

    void updateFollowsTheValues()
    {
        WedgeInScene inScene;
        auto* arc = inScene.wedge.topSaturation();
        inScene.values.upper = 60;
        inScene.values.outer = 0.5f;
        inScene.wedge.updateWedge();
        // The arc must be the same item after an update, so that a pointer taken earlier still
        // refers to it.
        QCOMPARE(inScene.wedge.topSaturation(), arc);
        // Hue 50 was outside the old upper limit of 30, and radius 60 in the next check was inside
        // the old outer limit of 71.2 pixels but is beyond the new one of 44.5.
        QVERIFY(inScene.wedge.path().contains(atHue(50, 30)));
        QVERIFY(!inScene.wedge.path().contains(atHue(0, 60)));
        // 15 degrees is the middle of the new range from 330 to 60.
        QVERIFY(arc->contains(atHue(15, 0.5 * kRadius)));
        QCOMPARE(arc->secondPath(), arc->path());
    }
};

} // namespace

// The class uses Q_OBJECT inside a .cpp file, so moc's output has to be included here, after the
// class definition.
VX_TEST_SUITE(VeskEditColorSelectionWedgeTest)
#include "VeskEditColorSelectionWedgeTest.moc"
