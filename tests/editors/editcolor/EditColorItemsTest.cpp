/*
 * Checks the draggable items of the colour editor: edges, target and grabber. Edges pass their
 * moves to a controller, here one that writes them down as text, while the target reports through
 * a signal. Mouse tests run in a view whose pixels equal scene coordinates, so the expected
 * strings can be read straight from the drag. Positions set from code are checked apart from
 * dragged ones, because the items treat the two differently.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/editors/editcolor/IVXEditColorWedgeController.h>
#include <vxwidgets/editors/editcolor/VeskEditColorEdges.h>
#include <vxwidgets/editors/editcolor/VeskEditColorTargetColor.h>
#include <vxwidgets/editors/editcolor/VeskEditColorWheelWidget.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>

namespace {

/// Writes down where its edges are dragged.
struct Recorder : IVXEditColorWedgeController
{
    // Turns each call into text such as "100,130", or "100,140 final" for the last one, so a whole
    // drag compares as one string.
    bool childMoved(QGraphicsItem*, const QPointF& inNewScenePosition, const QPointF&, bool inIsFinal) override
    {
        moves << QStringLiteral("%1,%2%3")
                     .arg(inNewScenePosition.x())
                     .arg(inNewScenePosition.y())
                     .arg(inIsFinal ? QStringLiteral(" final") : QString());
        return true;
    }

    QStringList moves;
};

/// A view that shows its scene at the scene's own coordinates.
struct SceneView
{
    // Without frame and scroll bars, and with view and scene both 200 by 200 and aligned top left,
    // viewport point (100, 110) is scene point (100, 110). Changing any of these shifts the
    // expected moves.
    SceneView()
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFixedSize(200, 200);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    QWidget* viewport() const { return view.viewport(); }

    // Declared before the view, whose initializer takes its address, and destroyed after it.
    QGraphicsScene scene{0, 0, 200, 200};
    QGraphicsView view{&scene};
};

QPainterPath line(QPointF inFrom, QPointF inTo)
{
    QPainterPath path(inFrom);
    path.lineTo(inTo);
    return path;
}

class EditColorItemsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void onlyAnInteractiveEdgeTakesTheMouse_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("moves");
        // A drag of 40 pixels arrives as four moves of 10, and the release repeats the last
        // position marked as final.
        QTest::newRow("interactive") << true << "100,110, 100,120, 100,130, 100,140, 100,140 final";
        QTest::newRow("inert") << false << "";
    }

    void onlyAnInteractiveEdgeTakesTheMouse()
    {
        QFETCH(bool, interactive);
        SceneView shown;
        // Fills the whole scene and is selectable, so its selection tells whether the press got
        // past the edge.
        auto* below = shown.scene.addRect(0, 0, 200, 200);
        below->setFlag(QGraphicsItem::ItemIsSelectable);
        Recorder recorder;
        auto* edge = new VeskEditColorEdge(&recorder, line({50, 100}, {150, 100}), interactive);
        edge->setFilterPaneCursor(Qt::SizeVerCursor);
        shown.scene.addItem(edge);
        QVERIFY(Test::showAndActivate(shown.view));

        Test::dragMouse(shown.viewport(), {100, 100}, {100, 140});
        QTEST(recorder.moves.join(", "), "moves");
        // A click on an inert edge reaches the item below it.
        QCOMPARE(below->isSelected(), !interactive);
        QCOMPARE(edge->acceptHoverEvents(), interactive);
    }

    void arcIsTakenBesideItsLine()
    {
        Recorder recorder;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(0, 0, 200, 200), 0);
        arc.arcTo(QRectF(0, 0, 200, 200), 0, 90);
        VeskEditColorArcEdge edge(&recorder, arc, arc);
        // The arc is the upper right quarter of a circle of radius 100 around (100, 100), probed
        // at 45 degrees, where sine and cosine are 0.7071. Points 9 off the line, at radius 109
        // and 91, are taken; points 11 off, at 111 and 89, are not.
        QVERIFY(edge.contains({100 + 100 * 0.7071 + 9 * 0.7071, 100 - 100 * 0.7071 - 9 * 0.7071}));
        QVERIFY(edge.contains({100 + 100 * 0.7071 - 9 * 0.7071, 100 - 100 * 0.7071 + 9 * 0.7071}));
        QVERIFY(!edge.contains({100 + 100 * 0.7071 + 11 * 0.7071, 100 - 100 * 0.7071 - 11 * 0.7071}));
        QVERIFY(!edge.contains({100 + 100 * 0.7071 - 11 * 0.7071, 100 - 100 * 0.7071 + 11 * 0.7071}));
    }

    void targetStaysInsideItsParent()
    {
        QGraphicsRectItem parent(20, 20, 100, 100);
        // Declared after its parent so that it is destroyed first. A parent item deletes the
        // children it still has, which must not happen to one on the stack.
        VeskEditColorTargetColor target(&parent, QRect(0, 0, 6, 6));
        // The box lies up and to the left of the position, so the position is its bottom right
        // corner.
        QCOMPARE(target.boundingRect(), QRectF(-6, -6, 6, 6));
        // The very first position is taken wherever it lies; after that, only positions inside.
        target.setPos(150, 150);
        QCOMPARE(target.QGraphicsItem::pos(), QPointF(150, 150));
        target.setPos(50, 50);
        QCOMPARE(target.QGraphicsItem::pos(), QPointF(50, 50));
        // A position outside is dropped, not clamped: the target stays at (50, 50) instead of
        // moving to the parent's border at (120, 120).
        target.setPos(150, 150);
        QCOMPARE(target.QGraphicsItem::pos(), QPointF(50, 50));
        target.setPos(60, 70);
        QCOMPARE(target.QGraphicsItem::pos(), QPointF(60, 70));
    }

    void targetReportsLagOneMoveBehind()
    {
        SceneView shown;
        auto* parent = shown.scene.addRect(0, 0, 200, 200);
        auto* target = new VeskEditColorTargetColor(parent, QRect(0, 0, 6, 6));
        target->setPos(100, 100);
        QStringList reports;
        QObject::connect(
            target, &VeskEditColorTargetColor::targetColorChangedSignal, target,
            [&reports](QPointF inPosition, bool inFinal) {
                reports
                    << QStringLiteral("%1,%2%3").arg(inPosition.x()).arg(inPosition.y()).arg(inFinal ? " final" : "");
            });
        QVERIFY(Test::showAndActivate(shown.view));

        // With the target at (100, 100) its box spans 94 to 100, so the press at 97 hits it and
        // the 3-pixel offset is kept. The first move takes it to (100, 110) but reports (100,
        // 100); only the final report has caught up, at (100, 140).
        Test::dragMouse(shown.viewport(), {97, 97}, {97, 137});
        QCOMPARE(reports.join(", "), "100,100, 100,110, 100,120, 100,130, 100,140 final");
    }

    void grabberConstrainsOnlyWhileDragged()
    {
        VeskEditColorWheelWidget wheel;
        wheel.setShowColorSelection(true);
        wheel.updateSelectedColor(Qt::red, 330, 0, 30, 0.2f, 0.9f, 0);
        QGraphicsItem* grabber = nullptr;
        for (QGraphicsItem* item : wheel.findChild<QGraphicsView*>()->scene()->items()) {
            // A QGraphicsItem is no QObject, so the dynamic_cast crosses over to the widget side
            // of the same object. inherits() then matches by class name, without needing the type
            // here.
            if (auto* widget = dynamic_cast<QWidget*>(item); widget && widget->inherits("VeskEditColorGraphicsItem"))
                grabber = item;
        }
        QCOMPARE(grabber->boundingRect(), QRectF(-4, -4, 8, 8));
        // Set from code, a position goes through as it is, and nothing is reported.
        QSignalSpy changing(&wheel, &VeskEditColorWheelWidget::colorEditHueRangeChangingSignal);
        grabber->setPos(7, 9);
        QCOMPARE(grabber->pos(), QPointF(7, 9));
        QCOMPARE(changing.count(), 0);
    }
};

} // namespace

VX_TEST_SUITE(EditColorItemsTest)
#include "EditColorItemsTest.moc"
