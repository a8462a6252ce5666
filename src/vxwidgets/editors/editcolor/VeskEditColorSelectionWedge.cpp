/*
 * Keeps a slice of the colour wheel in step with the hue and saturation limits that a controller
 * holds. pathsFor() turns those limits into an outline and four edge paths, and
 * assembleWedgeChildren() hands them to the wedge and its edges. A drag of the inner or outer edge
 * returns through childMoved(), becomes a saturation limit, is stored in the controller, redrawn
 * from there and then announced by a signal. When the controller's values change by another route,
 * updateWedge() must be called to read them again.
 */
#include <vxwidgets/editors/editcolor/VeskEditColorSelectionWedge.h>

#include <vxwidgets/editors/editcolor/ColorWheel_p.h>
#include <vxwidgets/editors/editcolor/IVXColorEditWidgetController.h>
#include <vxwidgets/editors/editcolor/VeskEditColorEdges.h>
#include <vxwidgets/editors/editcolor/VeskEditColorTargetColor.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
/// The narrowest band of saturation that a drag leaves, as a fraction of the radius.
constexpr float kMinimumSaturationBand = 0.25f;

// Shared by all wedges; it only numbers the debug names of the edges.
int sEdgeAssemblies = 0;

// A limit that overshoots lands just inside the range: 1.05 becomes 0.99 and -0.05 becomes 0.01.
// The result stays positive in both cases, which matters because childMoved() drops values that
// are not above zero.
float clampedSaturation(float inValue)
{
    if (inValue > 1.0f)
        return 0.99f;
    if (inValue < 0.0f)
        return 0.01f;
    return inValue;
}

double distance(const QPointF& inA, const QPointF& inB)
{
    return std::hypot(inA.x() - inB.x(), inA.y() - inB.y());
}

void removeFromScene(QGraphicsItem* inItem)
{
    // Once removed, an item belongs to the caller again, who still has to delete it.
    if (inItem && inItem->scene())
        inItem->scene()->removeItem(inItem);
}

} // namespace

// The pieces follow one another round the wedge: out along the lower hue, counter-clockwise along
// the arc, in along the upper hue, and back across the bottom.
struct VeskEditColorSelectionWedge::Paths
{
    QPainterPath lowerHue;
    QPainterPath topArc;
    QPainterPath topArcAgain;
    QPainterPath upperHue;
    QPainterPath bottom;
    QPainterPath outline;
};

VeskEditColorSelectionWedge::VeskEditColorSelectionWedge(IVXColorEditWidgetController* inController, QRect inWheelRect)
    : mWheelRect(inWheelRect)
    , mController(inController)
{
    // Without a controller this creates no edges, while the target point is still made and sits at
    // the wheel's centre.
    assembleWedgeChildren(true);
    addTargetColorPoint();
}

VeskEditColorSelectionWedge::~VeskEditColorSelectionWedge()
{
    // The edges are separate top-level items, not children of the wedge, so deleting the wedge
    // would not take them along.
    for (QGraphicsItem* item :
         std::initializer_list<QGraphicsItem*>{mBottomEdge, mLowerHueEdge, mUpperHueEdge, mTopArc, mTargetColor, this})
        removeFromScene(item);
    delete mBottomEdge;
    delete mLowerHueEdge;
    delete mUpperHueEdge;
    delete mTopArc;
    removeTargetColor();
}

void VeskEditColorSelectionWedge::addToScene(QGraphicsScene* inScene)
{
    // Items of equal depth stack in the order they are added, so the edges lie above the wedge and
    // the arc above the other edges, where they get the mouse first.
    inScene->addItem(this);
    inScene->addItem(mBottomEdge);
    inScene->addItem(mLowerHueEdge);
    inScene->addItem(mUpperHueEdge);
    inScene->addItem(mTopArc);
}

void VeskEditColorSelectionWedge::updateWedge()
{
    assembleWedgeChildren(false);
    updateTargetColorPoint();
}

VeskEditColorSelectionWedge::Paths
VeskEditColorSelectionWedge::pathsFor(const _tagEditColorSelection& inSelection) const
{
    // QRect::center() works in whole pixels: a wheel at 0 that is 200 wide has its centre at 99.
    const QPointF centre = mWheelRect.center();
    const float radius = float(mWheelRect.width()) / 2.0f;
    // The floor keeps the slice from shrinking to a point at the centre when the lower saturation
    // limit is near 0.
    const float inner = std::max(mMinimumInnerRadius, inSelection.saturationMin * radius);
    const float outer = inSelection.saturationMax * radius;
    const auto pointAt = [&](float inDegrees, float inRadius) {
        const float radians = inDegrees * kDegreesToRadians;
        // The corners are cut to whole pixels; y is subtracted because hues run counter-clockwise
        // while y grows downwards.
        return QPointF(std::trunc(centre.x() + inRadius * std::cos(radians)),
                       std::trunc(centre.y() - inRadius * std::sin(radians)));
    };
    const QPointF innerLower = pointAt(inSelection.lowerHue, inner);
    const QPointF innerUpper = pointAt(inSelection.upperHue, inner);
    const QPointF outerLower = pointAt(inSelection.lowerHue, outer);
    // With a wheel 200 wide and an upper limit of 0.8, the outer radius is 80 and the arc's
    // rectangle is inset by 20 on each side.
    const double inset = radius - outer;
    const QRectF arcRect = QRectF(mWheelRect).adjusted(inset, inset, -inset, -inset);
    // A range may cross three o'clock: from 330 to 30 the difference is -300, and 360 - 330 + 30
    // gives the true span of 60.
    float span = inSelection.upperHue - inSelection.lowerHue;
    if (span < 0.0f)
        span = 360.0f - inSelection.lowerHue + inSelection.upperHue;

    Paths paths;
    paths.lowerHue.moveTo(innerLower);
    paths.lowerHue.lineTo(outerLower);
    paths.topArc.moveTo(outerLower);
    paths.topArc.arcTo(arcRect, inSelection.lowerHue, span);
    paths.topArcAgain = paths.topArc;
    // Starts where the arc really ended instead of at a computed corner, so that rounding opens no
    // gap between the two.
    paths.upperHue.moveTo(paths.topArc.currentPosition());
    paths.upperHue.lineTo(innerUpper);
    paths.bottom.moveTo(innerUpper);
    paths.bottom.lineTo(innerLower);

    // The same route once more as a single closed figure, for filling; the separate pieces serve
    // the edges.
    paths.outline.moveTo(innerLower);
    paths.outline.lineTo(outerLower);
    paths.outline.arcTo(arcRect, inSelection.lowerHue, span);
    paths.outline.lineTo(innerUpper);
    paths.outline.lineTo(innerLower);
    paths.outline.closeSubpath();
    return paths;
}

QPainterPath VeskEditColorSelectionWedge::pathForColorSelectionWedge(const _tagEditColorSelection& inSelection) const
{
    return pathsFor(inSelection).outline;
}

void VeskEditColorSelectionWedge::assembleWedgeChildren(bool inCreate)
{
    if (!mController)
        return;
    // Deleting an edge also takes it out of its scene, and the new ones are in no scene until
    // addToScene() runs.
    if (inCreate) {
        delete std::exchange(mBottomEdge, nullptr);
        delete std::exchange(mLowerHueEdge, nullptr);
        delete std::exchange(mUpperHueEdge, nullptr);
        delete std::exchange(mTopArc, nullptr);
    }

    const Paths paths = pathsFor({mController->hueRangeMin(), mController->hueRangeMax(),
                                  mController->saturationRangeMin(), mController->saturationRangeMax()});
    mWedgeOutline = paths.outline;
    if (inCreate) {
        // Both hue edges are passive; only the arc and the bottom edge can be dragged.
        mLowerHueEdge = new VeskEditColorEdge(this, paths.lowerHue, false);
        mTopArc = new VeskEditColorArcEdge(this, paths.topArc, paths.topArcAgain);
        mUpperHueEdge = new VeskEditColorEdge(this, paths.upperHue, false);
        mBottomEdge = new VeskEditColorEdge(this, paths.bottom, true);
        const QString number = QString::number(sEdgeAssemblies);
        mLowerHueEdge->setDebugName(QStringLiteral("lowerHue") + number);
        mUpperHueEdge->setDebugName(QStringLiteral("upperHue") + number);
        mBottomEdge->setDebugName(QStringLiteral("bottomEdge") + number);
        ++sEdgeAssemblies;
    } else {
        // Existing edges are given new paths and are not replaced. This branch also runs inside an
        // edge's own mouse handler, by way of childMoved(), where deleting that edge would pull it
        // from under the running call.
        mLowerHueEdge->setPath(paths.lowerHue);
        mTopArc->setEdgePaths(paths.topArc, paths.topArcAgain);
        mUpperHueEdge->setPath(paths.upperHue);
        mBottomEdge->setPath(paths.bottom);
    }
    setPath(mWedgeOutline);
    // The selected hue may have changed along with the limits, and the cursors follow it.
    setCursors();
}

void VeskEditColorSelectionWedge::setCursors()
{
    if (!mTopArc || !mBottomEdge)
        return;
    // The resize cursor that points along the radius through the selected colour.
    static constexpr Qt::CursorShape kAlongRadius[] = {Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
                                                       Qt::SizeFDiagCursor};
    const double hue = mController ? mController->selectedColorHsvHue() : 0.0;
    // Sectors are 45 degrees wide and centred on the axes and diagonals: hue 100 gives 122.5 / 45,
    // sector 2, the vertical cursor.
    const int sector = int(std::floor((hue + 22.5) / 45.0)) % 8;
    // Opposite directions share a cursor, hence the 4; adding 8 keeps the index from going
    // negative for a negative hue.
    const Qt::CursorShape shape = kAlongRadius[(sector + 8) % 4];
    mTopArc->setFilterPaneCursor(shape);
    mBottomEdge->setFilterPaneCursor(shape);
}

void VeskEditColorSelectionWedge::addTargetColorPoint()
{
    // Makes the call repeatable: an earlier point is disconnected and deleted before the new one
    // takes its place.
    removeTargetColor();
    const int size = int(mTargetPointSize);
    mTargetColor = new VeskEditColorTargetColor(this, QRect(0, 0, size, size));
    connect(mTargetColor, &VeskEditColorTargetColor::targetColorChangedSignal, this,
            &VeskEditColorSelectionWedge::onTargetColorChangedSlot);
    updateTargetColorPoint();
}

void VeskEditColorSelectionWedge::removeTargetColor()
{
    if (!mTargetColor)
        return;
    disconnect(mTargetColor, &VeskEditColorTargetColor::targetColorChangedSignal, this,
               &VeskEditColorSelectionWedge::onTargetColorChangedSlot);
    removeFromScene(mTargetColor);
    // The pointer is cleared with the deletion, so a second call finds nothing to do.
    delete std::exchange(mTargetColor, nullptr);
}

QPointF VeskEditColorSelectionWedge::targetCentre() const
{
    const QPointF centre = mWheelRect.center();
    const double hue = mController ? mController->selectedColorHsvHue() : 0.0;
    const double saturation = mController ? mController->selectedColorHsvSaturation() / 100.0 : 0.0;
    // Going round the other way and adding the sine has the same effect as subtracting it. Hue 90
    // at saturation 50 on a wheel 200 wide gives 270 degrees and radius 50, so the point lies 50
    // above the centre.
    const double angle = (360.0 - hue) * std::numbers::pi / 180.0;
    const double radius = double(float(mWheelRect.width() * saturation)) * 0.5;
    return {centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)};
}

void VeskEditColorSelectionWedge::updateTargetColorPoint()
{
    if (!mTargetColor)
        return;
    const QRectF bounds = mTargetColor->boundingRect();
    // The item is placed half its size right of and below the colour's own point;
    // onTargetColorChangedSlot() takes the half off again.
    mTargetColor->setPos(targetCentre() + QPointF(bounds.width() / 2.0, bounds.height() / 2.0));
}

QPointF VeskEditColorSelectionWedge::selectedColorCenter() const
{
    // Gives the item's position in the scene, or (0, 0) when there is no target point.
    return mTargetColor ? mTargetColor->scenePos() : QPointF();
}

bool VeskEditColorSelectionWedge::childMoved(QGraphicsItem* inChild, const QPointF& inNewScenePosition, const QPointF&,
                                             bool inIsFinal)
{
    // The edge is told by its address. The conversion answers -1 for a point outside the hue range
    // or a missing controller, and such a move changes nothing and sends no signal.
    if (inChild == mBottomEdge) {
        const float value = pointToMinSaturationValue(inNewScenePosition);
        if (value > 0.0f) {
            if (mController) {
                // The controller must have the value first, since assembleWedgeChildren() reads
                // the limits back from it. The signal comes last, so receivers find the wedge
                // already redrawn.
                mController->setSaturationRangeMin(value);
                assembleWedgeChildren(false);
            }
            Q_EMIT saturationMinChangedSignal(value, inIsFinal);
        }
    } else if (inChild == mTopArc) {
        const float value = pointToMaxSaturationValue(inNewScenePosition);
        if (value > 0.0f) {
            if (mController) {
                mController->setSaturationRangeMax(value);
                assembleWedgeChildren(false);
            }
            Q_EMIT saturationMaxChangedSignal(value, inIsFinal);
        }
    }
    return true;
}

// Needs a controller, which both callers check. It gives the distance from the centre to the rim
// at the point's hue, or nothing when that hue is outside the limits.
std::optional<double> VeskEditColorSelectionWedge::rimDistanceInRange(const QPointF& inPoint) const
{
    const QPointF centre = mWheelRect.center();
    const double hue = ColorWheel::hueOfPoint(centre, inPoint);
    // Measuring both hues from the lower limit makes ranges across three o'clock work. For 330 to
    // 30 the upper limit is 60 away; hue 350 is 20 away and inside, hue 40 is 70 away and outside.
    const auto fromMin = [this](double inHue) {
        const double difference = inHue - mController->hueRangeMin();
        return difference < 0.0 ? difference + 360.0 : difference;
    };
    // Strictly inside, counter-clockwise from the lower hue: the lower hue counts, the upper one does not.
    if (!(fromMin(mController->hueRangeMax()) > fromMin(hue)))
        return std::nullopt;
    const double radius = mWheelRect.width() / 2.0;
    const double radians = hue * kDegreesToRadians;
    // Cut to whole pixels just as pathsFor() does with its corners, so the distance can differ a
    // little from the radius.
    const QPointF rim(std::trunc(centre.x() + radius * std::cos(radians)),
                      std::trunc(centre.y() - radius * std::sin(radians)));
    return distance(rim, centre);
}

float VeskEditColorSelectionWedge::pointToMaxSaturationValue(const QPointF& inPoint) const
{
    if (!mController)
        return -1.0f;
    const std::optional<double> rim = rimDistanceInRange(inPoint);
    if (!rim)
        return -1.0f;
    const QPointF centre = mWheelRect.center();
    const QPointF target = selectedColorCenter() - QPointF(mTargetPointSize, mTargetPointSize);
    // The outer limit never comes closer to the centre than the selected colour.
    float value = float(std::max(distance(target, centre) / *rim, distance(inPoint, centre) / *rim));
    const float minimum = mController->saturationRangeMin();
    // The band wins over the pointer: with the lower limit at 0.5, a drag to 0.6 gives 0.75. With
    // it at 0.8 the sum is 1.05, which the clamp turns into 0.99.
    if (kMinimumSaturationBand > value - minimum)
        value = minimum + kMinimumSaturationBand;
    return clampedSaturation(value);
}

float VeskEditColorSelectionWedge::pointToMinSaturationValue(const QPointF& inPoint) const
{
    if (!mController)
        return -1.0f;
    const std::optional<double> rim = rimDistanceInRange(inPoint);
    if (!rim)
        return -1.0f;
    const QPointF centre = mWheelRect.center();
    // The inner limit never goes farther out than the selected colour.
    float value = float(std::min(distance(selectedColorCenter(), centre) / *rim, distance(inPoint, centre) / *rim));
    const float maximum = mController->saturationRangeMax();
    // The mirror of the rule for the outer limit: with that at 0.6, a drag to 0.5 gives 0.35. The
    // correction only moves the limit inwards, so it cannot carry it past the selected colour.
    if (kMinimumSaturationBand > maximum - value)
        value = maximum - kMinimumSaturationBand;
    return clampedSaturation(value);
}

// For limits set by code, not by a drag: the value is stored as given, with no clamp and no
// minimum band, and no signal is sent.
void VeskEditColorSelectionWedge::updateMinSaturationValue(float inValue)
{
    if (mController)
        mController->setSaturationRangeMin(inValue);
    assembleWedgeChildren(false);
}

void VeskEditColorSelectionWedge::updateMaxSaturationValue(float inValue)
{
    if (mController)
        mController->setSaturationRangeMax(inValue);
    assembleWedgeChildren(false);
}

float VeskEditColorSelectionWedge::selectedHue() const
{
    return mController ? mController->selectedColorHsvHue() : 0.0f;
}

float VeskEditColorSelectionWedge::selectedSaturation() const
{
    // The controller counts from 0 to 100, the caller gets 0 to 1.
    return mController ? mController->selectedColorHsvSaturation() / 100.0f : 0.0f;
}

void VeskEditColorSelectionWedge::onTargetColorChangedSlot(QPointF inPosition, bool isFinal)
{
    const double half = mTargetPointSize / 2.0;
    Q_EMIT targetColorChangedSignal(inPosition - QPointF(half, half), isFinal);
}

QPainterPath VeskEditColorSelectionWedge::growPath(const QPainterPath& inPath, int inFeather)
{
    QPainterPathStroker stroker;
    // A stroke straddles its line, so twice the feather reaches one feather outwards; the union
    // then fills the inside.
    stroker.setWidth(2.0 * inFeather);
    stroker.setJoinStyle(Qt::RoundJoin);
    return inPath.united(stroker.createStroke(inPath));
}

const QPainterPath& VeskEditColorSelectionWedge::grownOutline(int inFeather) const
{
    // Stroking and uniting paths is costly, so the result is kept until the width or the outline
    // differs from those it was made from.
    if (inFeather != mGrownBy || mWedgeOutline != mGrownFrom) {
        mGrownOutline = growPath(mWedgeOutline, inFeather);
        mGrownFrom = mWedgeOutline;
        mGrownBy = inFeather;
    }
    return mGrownOutline;
}

void VeskEditColorSelectionWedge::paint(QPainter* inPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    inPainter->setRenderHint(QPainter::Antialiasing);
    // A feather of 25 becomes 25 / 10 * 2 = 5 pixels. Without a controller the width is 0, which
    // also keeps the feather block below, with its direct use of the controller, from running.
    const int featherWidth = int(std::trunc((mController ? mController->feather() : 0.0f) / 10.0f * 2.0f));
    QPainterPath wheel;
    wheel.addEllipse(QRectF(mWheelRect));
    // The grown outline can reach past the rim, and the clip cuts it off there.
    inPainter->setClipPath(wheel, Qt::ReplaceClip);

    const QPointF centre = mWheelRect.center();
    const double radius = mWheelRect.width() / 2.0;
    const QConicalGradient hues = ColorWheel::hueGradient(centre);
    const QRadialGradient fade = ColorWheel::whiteFade(centre, radius);

    // A width above the maximum is not reduced to it; the wedge is then drawn with no feather at
    // all.
    if (featherWidth > 0 && featherWidth <= mMaximumFeatherWidth) {
        const QPainterPath& grown = grownOutline(featherWidth);
        inPainter->setPen(Qt::NoPen);
        inPainter->fillPath(grown, hues);
        inPainter->fillPath(grown, fade);

        // Beyond each edge the colours fade into the pane over the feather's width.
        const QColor background = VeskStyleTheme::instance().paneBackgroundColor(VeskPalette::Normal);
        const QColor clear(255, 255, 255, 0);
        const auto across = [&](double inDegrees) {
            // The gradient is only as long as the feather and continues with its end colours:
            // clear on the wedge's side of the centre, plain background farther out.
            QLinearGradient gradient(centre, ColorWheel::pointAtHue(centre, featherWidth, inDegrees));
            gradient.setColorAt(0.0, clear);
            gradient.setColorAt(1.0, background);
            return gradient;
        };
        // The focal point, where the fade is clear, has to stay inside the gradient's circle: with
        // radius 100, limit 0.98 and feather 5 the sum is 103, so 99 is used.
        double outward = mController->saturationRangeMax() * radius + featherWidth;
        if (outward > radius)
            outward = radius - 1.0;
        QRadialGradient beyondArc(centre, radius, centre);
        beyondArc.setFocalPoint(ColorWheel::pointAtHue(centre, outward, mController->hueRangeCenter()));
        beyondArc.setColorAt(1.0, background);
        beyondArc.setColorAt(0.0, clear);

        inPainter->setPen(QPen(QBrush(background), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // A quarter turn beyond each hue limit points straight away from that edge: an upper limit
        // of 30 fades towards 120 degrees.
        for (const QBrush& brush : {QBrush(across(mController->hueRangeMax() + 90.0)),
                                    QBrush(across(mController->hueRangeMin() - 90.0)), QBrush(beyondArc)}) {
            inPainter->setBrush(brush);
            inPainter->drawPath(grown);
        }
    }

    inPainter->setPen(Qt::NoPen);
    // Filled last, because the fades above also fall on the wedge itself; this restores its full
    // colours and leaves them visible only in the margin.
    inPainter->fillPath(path(), hues);
    inPainter->fillPath(path(), fade);
}

#include "moc_VeskEditColorSelectionWedge.cpp"
