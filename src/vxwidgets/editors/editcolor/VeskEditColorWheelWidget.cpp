/*
 * Shows a colour and its selected range on a wheel, and turns drags on it into signals. Values
 * enter through updateSelectedColor, which stores them and then refreshes the rim, the wedge and
 * the two hue grabbers. Drags of the wedge and its target point come back through the slots
 * connected in addSelectionWedge, while a dragged grabber goes through calculateNewHueRange, which
 * limits the hue first. Each edit is reported by a "changing" signal while it lasts and a
 * "changed" signal once it is final. Hues are in degrees, the selected saturation and value in
 * percent.
 */
#include <vxwidgets/editors/editcolor/VeskEditColorWheelWidget.h>

#include <vxwidgets/editors/editcolor/ColorWheel_p.h>
#include <vxwidgets/editors/editcolor/VeskEditColorSelectionWedge.h>
#include <vxwidgets/editors/editcolor/VeskHueRangeGraphicsItem_p.h>

#include <QGraphicsEllipseItem>
#include <QGraphicsOpacityEffect>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <cmath>

namespace {

constexpr QRectF kSceneRect(0, 0, 500, 500);
constexpr float kDegreesToRadians = 0.017453292f;
/// How far outside the wheel the grabbers ride.
constexpr float kGrabberDistance = 6.0f;

/// How far apart two hues are, either way round: 0 to 180.
float angularDistance(float inA, float inB)
{
    // Measures across the 0/360 seam: 350 and 10 differ by 340, which is more than half a turn, so
    // the result is 20.
    const float difference = std::fmod(std::fabs(inA - inB), 360.0f);
    return difference > 180.0f ? 360.0f - difference : difference;
}

} // namespace

VeskEditColorWheelWidget::VeskEditColorWheelWidget(QWidget* inParent)
    : QWidget(inParent)
    , mOpacityEffect(new QGraphicsOpacityEffect)
{
    mOpacityEffect->setOpacity(1.0);
    setFixedSize(sizeHint());
    setGraphicsEffect(mOpacityEffect);
    mSelectedValue = 50.0;
    update();

    mScene = new QGraphicsScene(kSceneRect, this);
    mView = new QGraphicsView(mScene, this);
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFrameShadow(QFrame::Plain);
    mView->setRenderHint(QPainter::Antialiasing);
    mView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scene coordinates are the widget's own, which clips the view to the wheel. Around the wheel the pane shows.
    mView->resize(kSceneRect.size().toSize());
    mView->viewport()->setAutoFillBackground(false);
    mView->show();
}

VeskEditColorWheelWidget::~VeskEditColorWheelWidget()
{
    delete std::exchange(mOpacityEffect, nullptr);
    // The scene deletes any items it still holds, so the rim, wedge and grabbers must go before
    // it. Deleting an item takes it out of the scene, which leaves nothing to be freed twice.
    delete std::exchange(mWheelEdge, nullptr);
    removeSelectionWedge();
    delete std::exchange(mLowerHueGrabber, nullptr);
    delete std::exchange(mUpperHueGrabber, nullptr);
    delete std::exchange(mView, nullptr);
    delete std::exchange(mScene, nullptr);
}

QSize VeskEditColorWheelWidget::minimumSizeHint() const
{
    return {mWheelSize, mWheelSize};
}

QSize VeskEditColorWheelWidget::sizeHint() const
{
    const int side = int(mWheelSize * mSizeScale);
    // A scale below 1 has no effect, because the hint never falls under the minimum size.
    return minimumSizeHint().expandedTo({side, side});
}

QRect VeskEditColorWheelWidget::colorWheelRect() const
{
    const int margin = int(mWheelMargin + mEdgeAllowance + 1.0);
    return rect().adjusted(margin, margin, -margin, -margin);
}

QPointF VeskEditColorWheelWidget::wheelCentre() const
{
    // QRect::center() works in whole pixels and rounds: a side of 10 starting at 0 has its centre
    // at 4. Take the centre from here, so that the rim, grabbers and hue calculations agree on one
    // point.
    return colorWheelRect().center();
}

float VeskEditColorWheelWidget::hueRangeRadiusSize() const
{
    return float(colorWheelRect().width()) / 2.0f + kGrabberDistance;
}

void VeskEditColorWheelWidget::updateSelectedColor(const QColor& inColor, float inHueRangeMin, float inHueRangeCenter,
                                                   float inHueRangeMax, float inSaturationRangeMin,
                                                   float inSaturationRangeMax, float inFeather)
{
    // Qt gives -1 as the hue of a colour without one, so mSelectedHue becomes -360 for greys.
    // Other colours are scaled to degrees and percent: a hue of 0.5 becomes 180, a saturation of
    // 0.5 becomes 50.
    const float hue = inColor.hsvHueF();
    const float saturation = inColor.hsvSaturationF();
    const float value = inColor.valueF();
    mHueRangeCenter = inHueRangeCenter;
    mHueRangeMin = inHueRangeMin;
    mHueRangeMax = inHueRangeMax;
    mSaturationRangeMax = inSaturationRangeMax;
    mSaturationRangeMin = inSaturationRangeMin;
    mFeather = inFeather;
    mSelectedValue = float(double(value) * 100.0);
    mSelectedHue = float(double(hue) * 360.0);
    mSelectedSaturation = float(double(saturation) * 100.0);
    // The range is always centred on the colour itself.
    mHueRangeCenter = float(mSelectedHue);
    update();
    rebuildWheelEdge();

    // Everything above runs even when the selection is not shown, so the stored values and the rim
    // stay current.
    if (!mShowColorSelection)
        return;
    // The wedge reads its values from the wheel, so they must all be stored before this point.
    if (mSelectionWedge)
        mSelectionWedge->updateWedge();
    else
        addSelectionWedge();
    addOrUpdateHueGrabber(mUpperHueGrabber, mHueRangeMax);
    addOrUpdateHueGrabber(mLowerHueGrabber, mHueRangeMin);
    if (mUpperHueGrabber && mLowerHueGrabber) {
        mUpperHueGrabber->setFilterPaneCursor(Qt::PointingHandCursor);
        mLowerHueGrabber->setFilterPaneCursor(Qt::PointingHandCursor);
    }
}

// Leaves only the rim. The stored colour and range are kept, and because the pointers are null
// afterwards, the next updateSelectedColor can build the wedge and grabbers anew.
void VeskEditColorWheelWidget::showEmptySelection()
{
    rebuildWheelEdge();
    removeSelectionWedge();
    delete std::exchange(mUpperHueGrabber, nullptr);
    delete std::exchange(mLowerHueGrabber, nullptr);
}

QColor VeskEditColorWheelWidget::selectedColor(int) const
{
    // A grey's hue of -360 turns back into -1 here, which fromHsvF accepts as "no hue".
    return QColor::fromHsvF(float(mSelectedHue / 360.0), float(mSelectedSaturation / 100.0),
                            float(mSelectedValue / 100.0), 1.0f);
}

QColor VeskEditColorWheelWidget::editedColor(int inIndex) const
{
    return selectedColor(inIndex);
}

void VeskEditColorWheelWidget::selectedColorRange(int, QColor& outFirst, QColor& outSecond) const
{
    // The upper limit comes first and the lower second; the index plays no part.
    outFirst = ColorWheel::hsvColor(mHueRangeMax);
    outSecond = ColorWheel::hsvColor(mHueRangeMin);
}

void VeskEditColorWheelWidget::rebuildWheelEdge()
{
    delete std::exchange(mWheelEdge, nullptr);
    mWheelEdge = new QGraphicsEllipseItem(QRectF(colorWheelRect()));
    mWheelEdge->setBrush(Qt::NoBrush);
    mWheelEdge->setPen(
        QPen(QBrush(ColorWheel::hueGradient(wheelCentre())), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    mScene->addItem(mWheelEdge);
}

void VeskEditColorWheelWidget::addSelectionWedge()
{
    // Dropping any earlier wedge first keeps at most one in the scene and connected to the slots.
    removeSelectionWedge();
    if (!mShowColorSelection)
        return;
    mSelectionWedge = new VeskEditColorSelectionWedge(this, colorWheelRect());
    connect(mSelectionWedge, &VeskEditColorSelectionWedge::targetColorChangedSignal, this,
            &VeskEditColorWheelWidget::onNewTargetColorSlot);
    connect(mSelectionWedge, &VeskEditColorSelectionWedge::saturationMinChangedSignal, this,
            &VeskEditColorWheelWidget::onSaturationMinChangedSlot);
    connect(mSelectionWedge, &VeskEditColorSelectionWedge::saturationMaxChangedSignal, this,
            &VeskEditColorWheelWidget::onSaturationMaxChangedSlot);
    mSelectionWedge->addToScene(mScene);
}

void VeskEditColorWheelWidget::removeSelectionWedge()
{
    if (!mSelectionWedge)
        return;
    // Disconnected first, so that nothing emitted during destruction reaches the wheel's slots.
    mSelectionWedge->disconnect(this);
    delete std::exchange(mSelectionWedge, nullptr);
}

// Takes the pointer by reference: a null one is filled with a new grabber in the scene, an
// existing one is only moved and recoloured.
void VeskEditColorWheelWidget::addOrUpdateHueGrabber(VeskHueRangeGraphicsItem*& ioGrabber, float inHue)
{
    const float radians = inHue * kDegreesToRadians;
    const QPointF centre = wheelCentre();
    const float radius = hueRangeRadiusSize();
    // Scene y grows downwards, so the sine is subtracted to make hues run counter-clockwise.
    // Positions are cut to whole pixels: with centre (100, 100), radius 80 and hue 45 the grabber
    // lands at (156, 43).
    const QPointF position(std::trunc(centre.x() + radius * std::cos(radians)),
                           std::trunc(centre.y() - radius * std::sin(radians)));
    if (!ioGrabber) {
        const int size = int(mGrabberSize);
        ioGrabber = new VeskHueRangeGraphicsItem(this, QRect(0, 0, size, size));
        mScene->addItem(ioGrabber);
    }
    ioGrabber->setPos(position);
    ioGrabber->setBrush(QBrush(ColorWheel::hsvColor(inHue), Qt::SolidPattern));
}

// Limits a dragged upper hue to lie counter-clockwise of the centre, no nearer than the minimum
// span or inNeed. Suppose the spans are 10 to 60 and the centre is 350, so nearest is 0. A hue of
// 20 is 30 away and is kept if inNeed is 10, but becomes 30 if inNeed is 40. A hue of 340 is on
// the wrong side and gives 0.
double VeskEditColorWheelWidget::constrainedUpperHue(double inHue, double inCentre, double inNeed) const
{
    const double nearest = std::fmod(inCentre + mMinimumHueSpan, 360.0);
    const double farthest = std::fmod(inCentre + mMaximumHueSpan, 360.0);
    // Within half a turn counter-clockwise of the nearest limit, or else on the wrong side.
    const double side = -(std::fmod(double(float(nearest - inHue)) + 180.0, 360.0) - 180.0);
    if (side < 0.0 || side > 180.0)
        return nearest;
    const float span = angularDistance(float(inCentre), float(inHue));
    if (span > mMaximumHueSpan)
        return farthest;
    if (inNeed > span)
        return std::fmod(inCentre + inNeed, 360.0);
    return inHue;
}

// The mirror image of constrainedUpperHue, measuring clockwise from the centre, hence the swapped
// operands in the side test.
double VeskEditColorWheelWidget::constrainedLowerHue(double inHue, double inCentre, double inNeed) const
{
    const auto moved = [inCentre](double inBy) {
        // std::fmod keeps the sign of its first operand, so a full turn is added before the last
        // one: centre 10 moved by -30 gives 340, not -20.
        return double(std::fmod(std::fmod(float(inBy), 360.0f) + float(inCentre) + 360.0f, 360.0f));
    };
    const double nearest = moved(-mMinimumHueSpan);
    const double farthest = moved(-mMaximumHueSpan);
    const double side = -(std::fmod(double(float(inHue - nearest)) + 180.0, 360.0) - 180.0);
    if (side < 0.0 || side > 180.0)
        return nearest;
    const float span = angularDistance(float(inCentre), float(inHue));
    if (span > mMaximumHueSpan)
        return farthest;
    if (inNeed > span)
        return moved(-inNeed);
    return inHue;
}

// Computes where a dragged grabber may go and hands that back in outPosition. Without a wedge it
// returns early and leaves outPosition untouched; for an item that is neither grabber, outPosition
// is the last position and the limits do not change.
void VeskEditColorWheelWidget::calculateNewHueRange(VeskEditColorGraphicsItem* inItem, const QPointF& inNewPosition,
                                                    const QPointF& inLastPosition, QPointF& outPosition, bool inIsFinal)
{
    if (!mSelectionWedge)
        return;
    const QPointF centrePoint = wheelCentre();
    const QPointF target = mSelectionWedge->selectedColorCenter();
    outPosition = inLastPosition;
    // A grey colour keeps its centre at -360; the limits are worked out round the same direction within one turn.
    const double centre = ColorWheel::wrapHue(mHueRangeCenter);
    // Dragging the target point does not move mHueRangeCenter, so the target can sit away from it.
    // The range must still reach the target: with the centre at 100 and the target at 125, neither
    // limit may come closer than 25 degrees.
    const double need = std::max(
        mMinimumHueSpan, double(angularDistance(float(centre), float(ColorWheel::hueOfPoint(centrePoint, target)))));
    const double hue = ColorWheel::hueOfPoint(centrePoint, inNewPosition);

    VeskHueRangeGraphicsItem* grabber = nullptr;
    double limit = 0.0;
    if (inItem && inItem == mUpperHueGrabber) {
        grabber = mUpperHueGrabber;
        limit = constrainedUpperHue(hue, centre, need);
        mHueRangeMax = float(limit);
    } else if (inItem && inItem == mLowerHueGrabber) {
        grabber = mLowerHueGrabber;
        limit = constrainedLowerHue(hue, centre, need);
        mHueRangeMin = float(limit);
    }
    if (grabber) {
        // Built from the limited hue rather than the pointer, so the grabber stays on its circle
        // however far the pointer strays.
        outPosition = ColorWheel::pointAtHue(centrePoint, hueRangeRadiusSize(), limit);
        grabber->setBrush(QBrush(ColorWheel::hsvColor(limit)));
    }

    // Must follow the storing of the new limit, since the wedge redraws from the wheel's values.
    mSelectionWedge->updateWedge();
    update();
    if (inIsFinal)
        Q_EMIT colorEditHueRangeChangedSignal(mHueRangeMin, mHueRangeCenter, mHueRangeMax);
    else
        Q_EMIT colorEditHueRangeChangingSignal(mHueRangeMin, mHueRangeCenter, mHueRangeMax);
}

void VeskEditColorWheelWidget::setEnabled(bool inEnabled)
{
    mOpacityEffect->setOpacity(inEnabled ? 1.0 : 0.5);
}

void VeskEditColorWheelWidget::onNewTargetColorSlot(QPointF inNewPoint, bool isFinalChange)
{
    const QPointF centre = wheelCentre();
    const double radius = colorWheelRect().width() / 2.0;
    mSelectedHue = ColorWheel::hueOfPoint(centre, inNewPoint);
    // Distance from the centre as a percentage of the radius: 50 out of 200 gives 25, and a point
    // beyond the rim counts as 100. The value component stays as it was.
    mSelectedSaturation = std::min(QLineF(centre, inNewPoint).length() / radius, 1.0) * 100.0;
    if (isFinalChange)
        Q_EMIT colorEditHsvChangedSignal(mSelectedHue, mSelectedSaturation, mSelectedValue);
    else
        Q_EMIT colorEditHsvChangingSignal(mSelectedHue, mSelectedSaturation, mSelectedValue);
    update();
}

void VeskEditColorWheelWidget::onNewHueRangeSlot(float inHueRangeMin, float inHueRangeCenter, float inHueRangeMax,
                                                 bool isFinal)
{
    // Passes the given limits on without storing them, whereas calculateNewHueRange writes its
    // limit to the members first.
    if (isFinal)
        Q_EMIT colorEditHueRangeChangedSignal(inHueRangeMin, inHueRangeCenter, inHueRangeMax);
    else
        Q_EMIT colorEditHueRangeChangingSignal(inHueRangeMin, inHueRangeCenter, inHueRangeMax);
}

void VeskEditColorWheelWidget::onSaturationMinChangedSlot(float inValue, bool isFinalChange)
{
    // mSaturationRangeMin is not written here; updateSelectedColor stores it.
    if (isFinalChange)
        Q_EMIT colorEditSaturationMinChangedSignal(inValue);
    else
        Q_EMIT colorEditSaturationMinChangingSignal(inValue);
    update();
}

void VeskEditColorWheelWidget::onSaturationMaxChangedSlot(float inValue, bool isFinalChange)
{
    // As with the minimum, the new limit is only reported and mSaturationRangeMax keeps its value.
    if (isFinalChange)
        Q_EMIT colorEditSaturationMaxChangedSignal(inValue);
    else
        Q_EMIT colorEditSaturationMaxChangingSignal(inValue);
    update();
}

void VeskEditColorWheelWidget::mousePressEvent(QMouseEvent* inEvent)
{
    QWidget::mousePressEvent(inEvent);
}

void VeskEditColorWheelWidget::mouseReleaseEvent(QMouseEvent* inEvent)
{
    QWidget::mouseReleaseEvent(inEvent);
}

void VeskEditColorWheelWidget::mouseMoveEvent(QMouseEvent* inEvent)
{
    QWidget::mouseMoveEvent(inEvent);
}

// Qt sends no leave event when the pointer passes from a widget onto its child, so moving onto the
// view inside does not end the activation.
void VeskEditColorWheelWidget::enterEvent(QEnterEvent* inEvent)
{
    QWidget::enterEvent(inEvent);
    Q_EMIT activatedChanged(true);
}

void VeskEditColorWheelWidget::leaveEvent(QEvent* inEvent)
{
    QWidget::leaveEvent(inEvent);
    Q_EMIT activatedChanged(false);
}

void VeskEditColorWheelWidget::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
}

#include "moc_VeskEditColorWheelWidget.cpp"
