/*
 * Tests the whole colour wheel widget: its layout, the rules that hold the hue limits in place,
 * and the signals sent while its parts are dragged. SelectingWheel builds a wheel with its
 * selection shown and logs six of its signals as text, so that a test can compare their order and
 * numbers. Drags come in two forms: dragTo sends scene events at exact positions for precise
 * limits, while Test::dragMouse works in whole viewport pixels and needs tolerances. The graphics
 * items are found by searching the scene behind the view.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/editors/editcolor/VeskEditColorSelectionWedge.h>
#include <vxwidgets/editors/editcolor/VeskEditColorTargetColor.h>
#include <vxwidgets/editors/editcolor/VeskEditColorWheelWidget.h>

#include <QGraphicsOpacityEffect>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>

#include <cmath>
#include <numbers>

namespace {

using Wheel = VeskEditColorWheelWidget;

constexpr QPointF kCentre(99, 99);
// 6 pixels more than the wheel's radius of 89.
constexpr double kGrabberRadius = 95.0;

QPointF positionOf(const QGraphicsItem* inItem)
{
    return inItem->pos();
}

// Whole turns make no difference here, so callers may pass sums such as 340 + 30 and get the point
// at 10 degrees.
QPointF atHue(double inDegrees, double inRadius = kGrabberRadius)
{
    const double radians = inDegrees * std::numbers::pi / 180.0;
    return {kCentre.x() + inRadius * std::cos(radians), kCentre.y() - inRadius * std::sin(radians)};
}

/// A wheel with its selection shown: the colour of the given hue at 60 % saturation, limits 30 degrees either side.
struct SelectingWheel
{
    explicit SelectingWheel(double inHue, const QColor& inColor = {})
    {
        // The selection has to be switched on before the update, since a wheel that does not show
        // it adds no wedge or grabbers.
        wheel.setShowColorSelection(true);
        const QColor color = inColor.isValid() ? inColor : QColor::fromHsvF(float(inHue / 360.0), 0.6f, 0.8f);
        // Adding 330 instead of subtracting 30 keeps fmod's input positive: hue 10 gives 340, and
        // hue 340 gives 310 and 10. The third argument stays 0 for every hue, because the wheel
        // takes the centre of the range from the colour.
        wheel.updateSelectedColor(color, float(std::fmod(inHue + 330.0, 360.0)), 0.0f,
                                  float(std::fmod(inHue + 30.0, 360.0)), 0.2f, 0.9f, 0.0f);
        log.watch(&wheel, &Wheel::colorEditHueRangeChangingSignal, "changing");
        log.watch(&wheel, &Wheel::colorEditHueRangeChangedSignal, "changed");
        log.watch(&wheel, &Wheel::colorEditHsvChangingSignal, "hsv changing");
        log.watch(&wheel, &Wheel::colorEditHsvChangedSignal, "hsv changed");
        log.watch(&wheel, &Wheel::colorEditSaturationMaxChangingSignal, "max changing");
        log.watch(&wheel, &Wheel::colorEditSaturationMaxChangedSignal, "max changed");
    }

    QGraphicsView* view() const { return wheel.findChild<QGraphicsView*>(); }

    // Goes through all items of the scene, children included, so the target point is found
    // although it is a child of the wedge.
    template <typename Item>
    QList<Item*> items() const
    {
        QList<Item*> found;
        for (QGraphicsItem* item : view()->scene()->items()) {
            if (auto* wanted = dynamic_cast<Item*>(item))
                found << wanted;
        }
        return found;
    }

    /// The grabbers' class is the library's own, so it is known here by name only.
    QList<QGraphicsItem*> grabbers() const
    {
        QList<QGraphicsItem*> found;
        for (QGraphicsItem* item : view()->scene()->items()) {
            // A grabber is both a graphics item and a widget, so dynamic_cast can cross from one
            // base to the other. The class name is then compared through the meta-object, which
            // needs no header.
            if (auto* widget = dynamic_cast<QWidget*>(item); widget && widget->inherits("VeskEditColorGraphicsItem"))
                found << item;
        }
        return found;
    }

    /// The grabber nearer to a hue on its circle.
    QGraphicsItem* grabberAt(double inDegrees) const
    {
        const auto grabbers = this->grabbers();
        Q_ASSERT(grabbers.size() == 2);
        const auto distance = [inDegrees](const QGraphicsItem* inItem) {
            return QLineF(inItem->pos(), atHue(inDegrees)).length();
        };
        return distance(grabbers[0]) < distance(grabbers[1]) ? grabbers[0] : grabbers[1];
    }

    /// Drags a grabber to a hue on its circle and lets it go there, at exact scene positions.
    void dragTo(QGraphicsItem* ioGrabber, double inDegrees)
    {
        const QPointF from = ioGrabber->pos();
        const QPointF to = atHue(inDegrees);
        const auto send = [&](QEvent::Type inType, const QPointF& inAt, Qt::MouseButtons inButtons) {
            QGraphicsSceneMouseEvent event(inType);
            event.setButton(inType == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
            event.setButtons(inButtons);
            event.setScenePos(inAt);
            // Item coordinates are worked out anew for each event, because the move shifts the
            // grabber and the same scene point then maps to a different local one.
            event.setPos(ioGrabber->mapFromScene(inAt));
            event.setButtonDownScenePos(Qt::LeftButton, from);
            event.setButtonDownPos(Qt::LeftButton, ioGrabber->mapFromScene(from));
            view()->scene()->sendEvent(ioGrabber, &event);
        };
        send(QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
        send(QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton);
        send(QEvent::GraphicsSceneMouseRelease, to, Qt::NoButton);
    }

    // Uses a scene point as a pixel of the grabbed widget, so it relies on the view showing the
    // scene unscrolled and at a device pixel ratio of 1.
    QColor pixelAt(const QPointF& inPoint) { return wheel.grab().toImage().pixelColor(inPoint.toPoint()); }

    Wheel wheel;
    Test::SignalLog log;
};

// The reverse of atHue: atan2 gives -180 to 180 degrees, and negative results move up a turn, so
// -30 becomes 330.
double hueOf(const QPointF& inPoint)
{
    const double degrees = std::atan2(kCentre.y() - inPoint.y(), inPoint.x() - kCentre.x()) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

class VeskEditColorWheelWidgetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFollowsTheWheelRectangle()
    {
        SelectingWheel selecting(0.0);
        Wheel& wheel = selecting.wheel;
        QCOMPARE(wheel.size(), QSize(200, 200));
        QCOMPARE(wheel.colorWheelRect(), QRect(11, 11, 178, 178));
        QCOMPARE(QPointF(wheel.colorWheelRect().center()), kCentre);

        // The grabbers ride 6 pixels outside the radius of 89, at the limits, in their colours.
        QCOMPARE(positionOf(selecting.grabberAt(30)), QPointF(std::trunc(atHue(30).x()), std::trunc(atHue(30).y())));
        QCOMPARE(positionOf(selecting.grabberAt(330)), QPointF(std::trunc(atHue(330).x()), std::trunc(atHue(330).y())));
        QColor upper;
        QColor lower;
        // The upper colour comes out first and the lower one second; swapping the arguments would
        // compile just as well.
        wheel.selectedColorRange(0, upper, lower);
        QCOMPARE(selecting.pixelAt(positionOf(selecting.grabberAt(30))).rgb(), upper.rgb());
        QCOMPARE(upper, QColor::fromHsvF(30.0f / 360.0f, 1, 1));
        QCOMPARE(lower, QColor::fromHsvF(330.0f / 360.0f, 1, 1));
        // The index changes nothing here: 5 gives the same colour as 0.
        QCOMPARE(wheel.selectedColor(5), wheel.selectedColor(0));
        QCOMPARE(wheel.editedColor(0), wheel.selectedColor(0));
    }

    void updatingStoresQuietlyAndCentresTheRange()
    {
        SelectingWheel selecting(120.0);
        Wheel& wheel = selecting.wheel;
        QSignalSpy radius(&wheel, &Wheel::radiusChanged);
        // The centre passed in is 333, yet 90 must come back, since 0.25 of a turn is the colour's
        // own hue. The limits lie unevenly around it, 30 below and 20 above, so a centre averaged
        // from them would give 85 and fail.
        wheel.updateSelectedColor(QColor::fromHsvF(0.25f, 0.5f, 0.4f), 60, 333, 110, 0.1f, 0.7f, 30);
        QVERIFY(selecting.log.isEmpty());
        QCOMPARE(wheel.hueRangeCenter(), 90.0f);
        QCOMPARE(wheel.selectedColorHsvHue(), 90.0f);
        QCOMPARE(qRound(wheel.selectedColorHsvSaturation()), 50);
        QCOMPARE(qRound(wheel.selectedColorHsvValue()), 40);
        QCOMPARE(wheel.hueRangeMin(), 60.0f);
        QCOMPARE(wheel.hueRangeMax(), 110.0f);
        QCOMPARE(wheel.feather(), 30.0f);
        // Updating again keeps the same items.
        QCOMPARE(selecting.items<VeskEditColorSelectionWedge>().size(), 1);
        QCOMPARE(selecting.grabbers().size(), 2);

        // Clearing takes away the wedge and both grabbers but leaves the one ellipse item, and the
        // next update builds the selection again.
        wheel.showEmptySelection();
        QCOMPARE(selecting.items<VeskEditColorSelectionWedge>().size(), 0);
        QCOMPARE(selecting.grabbers().size(), 0);
        QCOMPARE(selecting.items<QGraphicsEllipseItem>().size(), 1);
        wheel.updateSelectedColor(Qt::red, 340, 0, 20, 0.2f, 0.9f, 0);
        QCOMPARE(selecting.items<VeskEditColorSelectionWedge>().size(), 1);
        QCOMPARE(selecting.grabbers().size(), 2);
        QCOMPARE(radius.count(), 0);
    }

    void hiddenSelectionAddsNothing()
    {
        Wheel wheel;
        wheel.updateSelectedColor(Qt::red, 340, 0, 20, 0.2f, 0.9f, 0);
        // Without setShowColorSelection the scene holds a single item, even after an update with
        // valid limits.
        QCOMPARE(wheel.findChild<QGraphicsView*>()->scene()->items().size(), 1);
    }

    void upperLimitStaysOnItsSide_data()
    {
        // The limit may lie 5 to 45 degrees above the centre. A target of -1 means that the target
        // point is left where the colour put it.
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("dragged");
        QTest::addColumn<double>("limit");
        QTest::newRow("within the spans") << 0.0 << -1.0 << 30.0 << 30.0;
        QTest::newRow("beyond the widest span") << 0.0 << -1.0 << 60.0 << 45.0;
        QTest::newRow("inside the narrowest span") << 0.0 << -1.0 << 2.0 << 5.0;
        // 200 is nearer to 45 than to 5, yet the limit goes to 5: what decides is half a turn past
        // the narrowest span, at 185. Up to there, as the next row shows, the limit is held at 45.
        QTest::newRow("on the other side") << 0.0 << -1.0 << 200.0 << 5.0;
        QTest::newRow("half a turn from the narrowest span") << 0.0 << -1.0 << 185.0 << 45.0;
        // The span of 10 degrees would be allowed, but the limit may not pass the target point at
        // 20.
        QTest::newRow("short of the selected colour") << 0.0 << 20.0 << 10.0 << 20.0;
        // From 340 to 10 is a span of 30 degrees, so it needs no correction.
        QTest::newRow("across zero") << 340.0 << -1.0 << 10.0 << 10.0;
    }

    void upperLimitStaysOnItsSide()
    {
        QFETCH(double, centre);
        QFETCH(double, target);
        QFETCH(double, dragged);
        QFETCH(double, limit);
        SelectingWheel selecting(centre);
        // As if the target point had been dragged there: its item stands 3 pixels down and right of its ring.
        if (target >= 0.0) {
            // Both steps are needed to imitate the drag: the item has to stand at the new place,
            // and the slot has to be told the ring's centre. The reports this causes are then
            // thrown away, leaving the log to the grabber alone.
            selecting.items<VeskEditColorTargetColor>().first()->setPos(atHue(target, 50));
            selecting.wheel.onNewTargetColorSlot(atHue(target, 50) - QPointF(3, 3), true);
            selecting.log.take();
        }
        QGraphicsItem* upper = selecting.grabberAt(centre + 30);
        selecting.dragTo(upper, dragged);
        // Rounding to thousandths removes the noise of going from a position to an angle and back.
        QCOMPARE(std::round(selecting.wheel.hueRangeMax() * 1000.0) / 1000.0, limit);
        // The grabber itself must stop at the corrected limit and not follow the pointer beyond
        // it.
        QVERIFY(QLineF(upper->pos(), atHue(limit)).length() < 1e-3);
        // The middle number is the original centre, even in the row where the target point has
        // moved to 20 degrees.
        const QString range = QStringLiteral("%1 %2 %3").arg(selecting.wheel.hueRangeMin()).arg(centre).arg(limit);
        // The leading comma demands at least one report before the final one.
        QVERIFY(selecting.log.take().endsWith(", changed " + range));
    }

    void lowerLimitStaysOnItsSide_data()
    {
        QTest::addColumn<double>("dragged");
        QTest::addColumn<double>("limit");
        QTest::newRow("within the spans") << 350.0 << 350.0;
        // The spans are mirrored below the centre of 10: 10 - 45 gives 325, and 10 - 5 gives the 5
        // of the next row.
        QTest::newRow("beyond the widest span") << 300.0 << 325.0;
        QTest::newRow("on the other side") << 20.0 << 5.0;
    }

    void lowerLimitStaysOnItsSide()
    {
        QFETCH(double, dragged);
        QFETCH(double, limit);
        SelectingWheel selecting(10.0);
        selecting.dragTo(selecting.grabberAt(340), dragged);
        QCOMPARE(std::round(selecting.wheel.hueRangeMin() * 1000.0) / 1000.0, limit);
        QCOMPARE(selecting.wheel.hueRangeMax(), 40.0f);
    }

    void draggingAGrabberReportsChangedOnlyOnRelease()
    {
        SelectingWheel selecting(0.0);
        QVERIFY(Test::showAndActivate(selecting.wheel));
        QWidget* viewport = selecting.view()->viewport();
        QGraphicsItem* upper = selecting.grabberAt(30);
        Test::dragMouse(viewport, positionOf(upper).toPoint(), atHue(40).toPoint());

        const QStringList reports = selecting.log.take().split(", ");
        // The number of reports also depends on how many moves Test::dragMouse sends. The upper
        // limit is left out of the comparisons below because whole pixels make it inexact.
        QCOMPARE(reports.size(), 5);
        QVERIFY(reports.first().startsWith("changing 330 0 "));
        QVERIFY(reports.last().startsWith("changed 330 0 "));
        QVERIFY(std::abs(selecting.wheel.hueRangeMax() - 40.0f) < 1.0f);
        // The grabber stays on its circle.
        QVERIFY(std::abs(QLineF(positionOf(upper), kCentre).length() - kGrabberRadius) < 1e-3);
        QCOMPARE(selecting.pixelAt(positionOf(upper)).rgb(),
                 QColor::fromHsvF(selecting.wheel.hueRangeMax() / 360.0f, 1, 1).rgb());
    }

    void draggingTheTargetPicksTheColour()
    {
        SelectingWheel selecting(0.0);
        QVERIFY(Test::showAndActivate(selecting.wheel));
        auto* target = selecting.items<VeskEditColorTargetColor>().first();
        // The target is a child item, so scenePos is used, and the 3 pixels lead from its position
        // back to the centre of the ring.
        const QPoint from = (target->scenePos() - QPointF(3, 3)).toPoint();
        const QPoint to = atHue(10, 60).toPoint();
        Test::dragMouse(selecting.view()->viewport(), from, to);

        const QStringList reports = selecting.log.take().split(", ");
        QVERIFY(reports.first().startsWith("hsv changing"));
        QVERIFY(reports.last().startsWith("hsv changed"));
        // The final report carries the ring's centre where the drag ended.
        const QPointF ring = target->scenePos() - QPointF(3, 3);
        // The expected hue comes from where the ring ended, not from the pointer, since the two
        // may lie up to 1.5 pixels apart.
        QCOMPARE(selecting.wheel.selectedColorHsvHue(), float(hueOf(ring)));
        QVERIFY(std::abs(QLineF(ring, to).length()) <= 1.5);
        QCOMPARE(qRound(selecting.wheel.selectedColorHsvSaturation()),
                 qRound(QLineF(ring, kCentre).length() / 89 * 100));
        // The wheel sets hue and saturation; the value of 0.8 given at the start must survive the
        // drag.
        QCOMPARE(selecting.wheel.selectedColorHsvValue(), 80.0f);
    }

    void draggingTheArcWidensTheBand()
    {
        SelectingWheel selecting(90.0);
        QVERIFY(Test::showAndActivate(selecting.wheel));
        // The arc lies at 0.9 of the radius; it can be taken a few pixels beside it.
        Test::dragMouse(selecting.view()->viewport(), atHue(90, 89 * 0.9 + 4).toPoint(), atHue(95, 89 * 0.7).toPoint());
        QVERIFY(selecting.log.take().startsWith("max changing"));
        QVERIFY(std::abs(selecting.wheel.saturationRangeMax() - 0.7f) < 0.02f);
    }

    void greyKeepsItsCentreButDragsWithinATurn()
    {
        SelectingWheel selecting(0.0, QColor(128, 128, 128));
        QCOMPARE(selecting.wheel.hueRangeCenter(), -360.0f);
        QCOMPARE(selecting.wheel.selectedColor(0).hsvHue(), -1);

        // Rather than -355, which no colour has.
        selecting.dragTo(selecting.grabberAt(30), 2.0);
        QCOMPARE(selecting.wheel.hueRangeMax(), 5.0f);
        // A grey's target point sits on the centre, which keeps the limits at the widest span.
        selecting.dragTo(selecting.grabberAt(330), 350.0);
        QCOMPARE(selecting.wheel.hueRangeMin(), 315.0f);
        QCOMPARE(selecting.wheel.hueRangeCenter(), -360.0f);
        QCOMPARE(selecting.wheel.selectedColor(0).hsvHue(), -1);
    }

    void disablingOnlyDims()
    {
        SelectingWheel selecting(0.0);
        // The effect is fetched before the wheel is dimmed, so it has to exist from the start.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(selecting.wheel.graphicsEffect());
        selecting.wheel.setEnabled(false);
        QCOMPARE(effect->opacity(), 0.5);
        // The widget still counts as enabled, so its items go on taking events; the drag below
        // must work while it is dimmed.
        QVERIFY(selecting.wheel.isEnabled());
        selecting.dragTo(selecting.grabberAt(30), 40.0);
        QCOMPARE(selecting.wheel.hueRangeMax(), 40.0f);
        selecting.wheel.setEnabled(true);
        QCOMPARE(effect->opacity(), 1.0);
    }

    void activationFollowsThePointer()
    {
        Wheel wheel;
        Test::SignalLog log;
        log.watch(&wheel, &Wheel::activatedChanged, "active");
        Test::sendEnter(&wheel);
        Test::sendLeave(&wheel);
        QCOMPARE(log.take(), "active 1, active 0");
    }

    void hostRangeIsPublishedAsGiven()
    {
        SelectingWheel selecting(0.0);
        // The slot passes numbers through without applying the span rules, and its last argument
        // chooses between the changing and the changed signal. It stores nothing either: the upper
        // limit is still 30 afterwards.
        selecting.wheel.onNewHueRangeSlot(1, 2, 3, false);
        selecting.wheel.onNewHueRangeSlot(4, 5, 6, true);
        QCOMPARE(selecting.log.take(), "changing 1 2 3, changed 4 5 6");
        QCOMPARE(selecting.wheel.hueRangeMax(), 30.0f);
    }
};

} // namespace

VX_TEST_SUITE(VeskEditColorWheelWidgetTest)
#include "VeskEditColorWheelWidgetTest.moc"
