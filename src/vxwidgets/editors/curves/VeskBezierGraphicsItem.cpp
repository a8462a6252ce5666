/*
 * Edits one tone curve by turning pointer, field and dropper input into changes of a curve model,
 * then drawing the result as line segments and round markers. Pointer drags, typed values and
 * dropper amounts meet in moveControlPoint(), which either hands the point to setControlPoint() or
 * goes back to the last saved state. setControlPoint() updates the model, redraws the marker,
 * recalculates the curve and sends the changing signal; the changed signal follows from the code
 * that ends the edit. saveState() and restoreState() work as a pair: one save pays for one
 * restore. The limits that moveControlPoint() tests must first be set by updateNeighbourLimits().
 */
#include <vxwidgets/editors/curves/VeskBezierGraphicsItem.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/editors/curves/VeskBezierWidget.h>

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMarkerSize = 12;
constexpr int kMarkerRadius = kMarkerSize / 2;
/// Half the width of the band around the curve that takes the pointer.
constexpr int kBandReach = 10;
// Two reaches of 10 plus the two columns between the neighbours i - 1 and i + 1 that contains()
// measures around column i.
constexpr int kBandWidth = 22;
/// How close to a point the context menu must open to offer its removal.
constexpr int kRemoveReach = 6;
// In pixels, unlike kFieldRange, which is the top of the scale of the In and Out fields.
constexpr int kFieldNudge = 2;
constexpr int kFieldRange = 255;
/// The end slots of the model, which never go.
constexpr int kFirstRemovableSlot = 1;
// Fits a model of eleven slots, where the constructor puts the end points in slots 0 and 10.
constexpr int kLastRemovableSlot = 9;

/// How far, in pixels of the square, the drawn line may pass from a sample.
constexpr double kLineTolerance = 0.05;

/// The line through the heights as few segments as keep within kLineTolerance of every one: where the curve runs
/// straight, as it does beyond its end points and along gentle stretches, one segment stands for many columns, and
/// each segment saved is a stroke saved at every frame.
void appendSegments(const std::vector<float>& inHeights, std::vector<QLineF>& outSegments)
{
    // Whether the straight chord between two samples passes within the tolerance of each sample
    // between them. Neighbouring samples have nothing between them and pass.
    const auto within = [&](std::size_t inFirst, std::size_t inLast) {
        const double slope = double(inHeights[inLast] - inHeights[inFirst]) / double(inLast - inFirst);
        for (std::size_t i = inFirst + 1; i < inLast; ++i) {
            const double onChord = inHeights[inFirst] + slope * double(i - inFirst);
            if (std::abs(onChord - inHeights[i]) > kLineTolerance)
                return false;
        }
        return true;
    };
    // Greedy: each segment grows until one more column would break the tolerance, and the next
    // starts where it ended, so the line has no gaps. Heights 10, 11, 12, 20 give (0,10)-(2,12)
    // and (2,12)-(3,20): a chord from 10 to 20 would pass 13.3 at column 1, where the height is
    // 11. Fewer than two heights give no segment.
    std::size_t first = 0;
    while (first + 1 < inHeights.size()) {
        std::size_t last = first + 1;
        while (last + 1 < inHeights.size() && within(first, last + 1))
            ++last;
        outSegments.emplace_back(double(first), inHeights[first], double(last), inHeights[last]);
        first = last;
    }
}

/// A control point's marker. The scene asks an item for its bounds several times a frame, and a plain ellipse item
/// strokes its outline anew for every answer; a marker never changes, so it keeps the bounds it was made with.
class Marker : public QGraphicsEllipseItem
{
public:
    Marker(const QRectF& inRect, const QPen& inPen, const QBrush& inBrush)
        : QGraphicsEllipseItem(inRect)
    {
        setPen(inPen);
        setBrush(inBrush);
        // Taken after setPen(), because the pen's width counts in the bounds. A later change of
        // the pen or the rectangle would leave this copy out of date.
        mBounds = QGraphicsEllipseItem::boundingRect();
        // A drag step makes the marker that it moves anew and leaves the others, which are then copied rather than
        // stroked and filled at each frame.
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }

    QRectF boundingRect() const override { return mBounds; }

private:
    QRectF mBounds;
};

// Rounds to the nearest integer and limits first, since converting a double outside the range of
// int is undefined behaviour.
int clampedToInt(double inValue)
{
    return int(std::clamp(std::round(inValue), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace

// Starts with the straight diagonal from bottom left to top right, y running downwards, and leaves
// slot 0 selected because it is set last. The marker table gets a null entry for each slot, so
// later code can tell an empty entry from a slot number out of range. The state saved at the end
// therefore holds no markers, and restoring it draws none; rebuildControlPoints() makes them.
VeskBezierGraphicsItem::VeskBezierGraphicsItem(int inCurveType, VeskBezierWidget* inOwner, QPen& inPen, int inSize,
                                               int inMaxControlPoints)
    : mCurveType(inCurveType)
    , mOwningWidget(inOwner)
    , mCurve(inCurveType, inSize, inMaxControlPoints)
    , mSavedCurve(inCurveType, inSize, inMaxControlPoints)
    , mPen(inPen)
    , mSelectedBrush(inPen.color(), Qt::SolidPattern)
    , mUnselectedBrush(Qt::transparent, Qt::NoBrush)
    , mSize(inSize)
    , mMaxControlPoints(inMaxControlPoints)
    , mBoundingRect(QPointF(0, 0), QPointF(inSize - 1, inSize - 1))
    , mMinX(-1)
    , mMaxX(inSize + 1)
    , mDropperThreshold(0.01f)
{
    setAcceptHoverEvents(true);
    // The base class accepts a left press only on a selectable or movable item, and an item that
    // ignores the press receives neither the moves nor the release that follow.
    setFlag(ItemIsSelectable);
    setAcceptedMouseButtons(Qt::LeftButton);
    for (int slot = 0; slot < mMaxControlPoints; ++slot)
        mControlPointItems.insert(slot, nullptr);

    // Through the model alone: the markers appear when the owner first shows the item.
    setSelected(mMaxControlPoints - 1);
    mCurve.setControlPoint(mMaxControlPoints - 1, {mSize - 1, 0});
    setSelected(0);
    mCurve.setControlPoint(0, {0, mSize - 1});
    refreshCurve();
    saveState();
}

VeskBezierGraphicsItem::~VeskBezierGraphicsItem() = default;

QRectF VeskBezierGraphicsItem::boundingRect() const
{
    return mBoundingRect;
}

// Lays a rectangle around each nearby column, high enough for its two neighbours' samples plus the
// reach on either side. With column 100 and neighbouring samples 120 and 124 it covers x 89 to 111
// and y 110 to 134. The outermost pixel of the square is left out.
bool VeskBezierGraphicsItem::contains(const QPointF& inPoint) const
{
    if (!mBoundingRect.adjusted(1, 1, -1, -1).contains(inPoint))
        return false;
    // Only the rectangles of the columns within reach of x can hold the point; those of the first columns all start
    // at the left edge.
    const int count = int(mSamplePoints.size());
    const int reach = kBandWidth / 2;
    // The rectangle of column i covers i - 11 to i + 11, so only columns that close to x matter.
    // Those up to column 11 are pushed against the left edge and all reach to x = 22, hence the
    // start at column 1 for any x up to there.
    const int first = inPoint.x() <= kBandWidth ? 1 : std::max(1, int(std::floor(inPoint.x())) - reach);
    // Stops one short of the last sample, because the loop reads i + 1. With fewer than three
    // samples the loop does not run and nothing is hit.
    const int last = std::min(count - 2, int(std::ceil(inPoint.x())) + reach);
    for (int i = first; i <= last; ++i) {
        const int a = mSamplePoints[std::size_t(i - 1)];
        const int b = mSamplePoints[std::size_t(i + 1)];
        const QRectF band(std::max(0, i - 1 - kBandReach), std::max(0, std::min(a, b) - kBandReach), kBandWidth,
                          std::abs(b - a) + 2 * kBandReach);
        if (band.contains(inPoint))
            return true;
    }
    return false;
}

// Draws the line alone; the markers are scene items of their own, so hiding the curve here does
// not hide them.
void VeskBezierGraphicsItem::paint(QPainter* inPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!mDisplayCurve)
        return;
    inPainter->setPen(mPen);
    inPainter->drawLines(mSegments.data(), int(mSegments.size()));
}

bool VeskBezierGraphicsItem::acceptsCurve(const VXBezierCurve& inCurve) const
{
    if (inCurve.size() == mSize && inCurve.controlPointCount() == mMaxControlPoints)
        return true;
    qCWarning(VXLogCategory,
              "Curve editor refused a curve of %d samples and %d control points: it edits curves of %d samples and %d "
              "control points",
              inCurve.size(), inCurve.controlPointCount(), mSize, mMaxControlPoints);
    return false;
}

// The saved state keeps the earlier curve, so a restoreState() that comes before the next
// saveState() replaces the curve set here.
bool VeskBezierGraphicsItem::setCurve(VXBezierCurve& inCurve)
{
    if (!acceptsCurve(inCurve))
        return false;
    mCurve = inCurve;
    return true;
}

void VeskBezierGraphicsItem::updateCurve()
{
    refreshCurve();
}

// Hide the item before erasing its markers: the save notes which slots have one, and after an
// erase it would note none, so that showing the item again would draw none.
void VeskBezierGraphicsItem::setDisplayCurve(bool inDisplay)
{
    mDisplayCurve = inDisplay;
    if (inDisplay)
        restoreState();
    else
        saveState();
}

// A negative x marks an empty slot. Its entry is set to null without removing a marker, so erase
// the markers first, as the callers in this class do.
void VeskBezierGraphicsItem::rebuildControlPoints()
{
    for (int slot = 0; slot < mMaxControlPoints; ++slot) {
        if (mCurve.pointAt(slot).x >= 0.0f)
            showControlPoint(slot, VXtoQPoint(mCurve.convertPercentToPixels(mCurve.pointAt(slot))));
        else
            mControlPointItems[slot] = nullptr;
    }
}

void VeskBezierGraphicsItem::eraseVisibleControlPoints()
{
    eraseControlPoints(mControlPointItems, mCurve);
}

// Replaces the marker of one slot, filled if the model has that slot selected and hollow
// otherwise. It relies on setSelected() having noted the slot selected before, whose filled marker
// has to be replaced as well.
void VeskBezierGraphicsItem::showControlPoint(int inSlot, QPointF inPixel)
{
    QBrush brush = mUnselectedBrush;
    if (inSlot == mCurve.selectedControlPoint()) {
        // The point selected before goes hollow; the selected one is drawn again below in any case.
        if (mPreviousSelected != inSlot && mControlPointItems.value(mPreviousSelected)) {
            removeMarker(mPreviousSelected);
            const _VXPoint previous = mCurve.convertPercentToPixels(mCurve.pointAt(mPreviousSelected));
            // When a drag carries the point into another slot, the old slot is empty by now; its
            // marker then goes without a hollow one taking its place.
            if (previous.x >= 0 && previous.y >= 0)
                mControlPointItems[mPreviousSelected] = addMarker(VXtoQPoint(previous), mUnselectedBrush);
        }
        brush = mSelectedBrush;
    }
    if (mControlPointItems.value(inSlot)) {
        removeMarker(inSlot);
        for (int slot = 0; slot < mMaxControlPoints; ++slot) {
            if (mCurve.pointAt(slot).x < 0.0f)
                removeMarker(slot);
        }
    }
    mControlPointItems[inSlot] = addMarker(inPixel, brush);
}

// The selection comes first, because showControlPoint() picks its brush by it. The marker is
// placed from what the model stored rather than from inPixel, so the two agree. Only the changing
// signal is sent; whoever ends the edit sends the changed one.
void VeskBezierGraphicsItem::setControlPoint(int inSlot, QPoint inPixel)
{
    setSelected(inSlot);
    mCurve.setControlPoint(inSlot, QtoVXPoint(inPixel));
    showControlPoint(inSlot, VXtoQPoint(mCurve.convertPercentToPixels(mCurve.pointAt(inSlot))));
    refreshCurve();
    Q_EMIT curveChangingSignal(mCurve);
    emitEditValues();
}

// Does not ask whether the slot may go: the context menu does so through canDeleteControlPoint().
// Removal is complete in one step, so both signals are sent.
void VeskBezierGraphicsItem::removeControlPoint(int inSlot)
{
    removeMarker(inSlot);
    mCurve.clearControlPoint(inSlot);
    refreshCurve();
    // The selection may have passed to a neighbour, whose marker must fill.
    if (mDisplayCurve) {
        eraseVisibleControlPoints();
        rebuildControlPoints();
    }
    Q_EMIT curveChangingSignal(mCurve);
    Q_EMIT curveChangedSignal(mCurve);
    emitEditValues();
}

QPointF VeskBezierGraphicsItem::controlPoint(int inSlot) const
{
    return VXtoQPointF(mCurve.pointAt(inSlot));
}

bool VeskBezierGraphicsItem::isActiveControlPoint(QPointF inPoint) const
{
    return mCurve.isValidControlPoint(QtoVXPointF(inPoint));
}

void VeskBezierGraphicsItem::resetCurrentChannel()
{
    // Goes by the channel that the owner shows, not by this item's own type. With the composite
    // showing, the owner resets everything and nothing more happens here.
    if (mOwningWidget && mOwningWidget->getCurrentCurveType() == kVXBezierCurveComposite) {
        mOwningWidget->resetAllChannels();
        return;
    }
    eraseVisibleControlPoints();
    mCurve.reset();
    refreshCurve();
    if (mDisplayCurve)
        rebuildControlPoints();
    Q_EMIT curveChangingSignal(mCurve);
    Q_EMIT curveChangedSignal(mCurve);
    emitEditValues();
}

void VeskBezierGraphicsItem::resetAllChannels()
{
    if (mOwningWidget)
        mOwningWidget->resetAllChannels();
}

// Moves the selected point sideways at its present height. This sends no changed signal; that
// waits for onInputEditFocusOut(), whereas outputEditValueChanged() sends its own at each value.
void VeskBezierGraphicsItem::inputEditValueChanged(int inValue)
{
    const int selected = mCurve.selectedControlPoint();
    // emitEditValues() records the values that it sends out, so a field that reports such a value
    // back ends here instead of moving the point again.
    if (selected < 0 || inValue < 0 || inValue > kFieldRange || inValue == mLastInValue)
        return;
    const int direction = mLastInValue > inValue ? -1 : 1;
    // If the selected slot is empty, the last point known to be good supplies the height.
    _VXPointF point = mCurve.pointAt(selected);
    if (point.x < 0.0f || point.y < 0.0f)
        point = mLastValidPoint;
    else
        mLastValidPoint = point;

    const _VXPoint current = mCurve.convertPercentToPixels(point);
    _VXPoint wanted = mCurve.convertPercentToPixels({float(inValue) / float(kFieldRange), point.y});
    // A new value may land on the pixel that the point already has; the nudge still moves it the
    // way the field went.
    if (wanted.x == current.x)
        wanted.x += kFieldNudge * direction;
    if (wanted.x > 0 && wanted.x < kFieldRange) {
        mEditField = EditField::In;
        // The limits may stem from an earlier edit of another point, and moveControlPoint() trusts
        // them.
        updateNeighbourLimits(selected);
        // True means that the move was given up, which can use up the saved state; saving anew
        // gives the next refused move something to go back to.
        if (moveControlPoint(VXtoQPoint(wanted)))
            saveState();
        mEditField = EditField::None;
    }
    mLastInValue = inValue;
}

// Moves the selected point up or down at its present x. The field counts upwards and y downwards,
// so 255 is y = 0 at the top and 51, a fifth of the range, is y = 0.8.
void VeskBezierGraphicsItem::outputEditValueChanged(int inValue)
{
    const int selected = mCurve.selectedControlPoint();
    if (selected < 0 || inValue < 0 || inValue > kFieldRange || inValue == mLastOutValue)
        return;
    const int direction = mLastOutValue > inValue ? -1 : 1;
    const _VXPointF point = mCurve.pointAt(selected);
    const _VXPoint current = mCurve.convertPercentToPixels(point);
    _VXPoint wanted = mCurve.convertPercentToPixels({point.x, 1.0f - float(inValue) / float(kFieldRange)});
    if (wanted.y == current.y)
        wanted.y -= kFieldNudge * direction;
    // The nudge can leave the square: from y = 1, a step up asks for -1 and gets 0.
    wanted.y = std::clamp(wanted.y, 0, mSize - 1);

    mEditField = EditField::Out;
    updateNeighbourLimits(selected);
    moveControlPoint(VXtoQPoint(wanted));
    mEditField = EditField::None;
    Q_EMIT curveChangedSignal(mCurve);
    mLastOutValue = inValue;
}

// Typing that runs into a neighbour returns to the state saved here, until a later save replaces
// it.
void VeskBezierGraphicsItem::onInputEditFocus()
{
    saveState();
    mLastValidPoint = mCurve.pointAt(mCurve.selectedControlPoint());
}

void VeskBezierGraphicsItem::onInputEditFocusOut()
{
    saveState();
    Q_EMIT curveChangedSignal(mCurve);
}

// An invalid colour means that no point has been taken yet; the first valid colour given to
// magicDropperChanging() takes one.
void VeskBezierGraphicsItem::magicDropperStarted()
{
    mDropperColor = QColor();
    mDropperValue = 0.0f;
    mDropperStartY = -1.0f;
}

void VeskBezierGraphicsItem::magicDropperChanging(const QColor& inColor, float inAmount)
{
    if (!mDropperColor.isValid() && inColor.isValid()) {
        mDropperColor = inColor;
        const float level = calculateMagicDropperStartingPoint(inColor);
        QPointF start = VXtoQPoint(mCurve.convertPercentToPixels({level, 1.0f - level}));
        selectOrCreateControlPointGivenPoint(start);
        mDropperStartY = mCurve.pointAt(mCurve.selectedControlPoint()).y;
        return;
    }
    // Measured from the last amount applied, so small steps add up instead of being lost: after 0,
    // an amount of 0.006 is skipped and 0.012 is applied.
    if (std::abs(inAmount - mDropperValue) <= mDropperThreshold)
        return;
    mDropperValue = inAmount;
    const int selected = mCurve.selectedControlPoint();
    // The table has a key for each slot, so this stops a selection outside them, such as -1.
    if (!mControlPointItems.contains(selected))
        return;
    const _VXPointF point = mCurve.pointAt(selected);
    // The amount runs from where the dropper took the point, so it places the point rather than push it on: added to
    // wherever the point had got to, a steady drag would drive it ever faster.
    if (mDropperStartY < 0.0f)
        mDropperStartY = point.y;
    const _VXPoint moved = mCurve.convertPercentToPixels({point.x, mDropperStartY - inAmount});
    // An amount that would leave the square is skipped rather than clamped, and the point waits at
    // its last height until the amount comes back into range.
    if (moved.y >= 0 && moved.y < mSize) {
        updateNeighbourLimits(selected);
        moveControlPoint(VXtoQPoint(moved));
    }
}

void VeskBezierGraphicsItem::magicDropperStopped()
{
    // The dropper grabbed the point as a press would; no release comes to end the grab and give the cursor back.
    unsetOwnerCursor();
    Q_EMIT curveChangedSignal(mCurve);
    emitEditValues();
}

// mMousePressed makes the changed signal go out once per drag, however many callers report the
// same release. A drag that was given up has cleared it already and sends none.
void VeskBezierGraphicsItem::mouseReleased()
{
    if (!mDisplayCurve)
        return;
    unsetOwnerCursor();
    if (mMousePressed) {
        mMousePressed = false;
        Q_EMIT curveChangedSignal(mCurve);
        emitEditValues();
    }
}

void VeskBezierGraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* inEvent)
{
    if (!mOwningWidget || !mDisplayCurve)
        return;
    // Here and in the pointer events, scene coordinates serve as the item's pixels, which holds
    // while the item sits at the scene's origin.
    const QPoint position = inEvent->scenePos().toPoint();
    const int slot = mCurve.getClosestControlPoint(float(position.x()));
    const int slotX = mCurve.convertPercentToPixels(mCurve.pointAt(slot)).x;
    // Closeness counts in x alone: for a point at x = 100, a menu opened at 105 can remove it and
    // one opened at 106 cannot, at whatever height.
    const bool canRemove = std::abs(slotX - position.x()) < kRemoveReach && canDeleteControlPoint(slot);

    // exec() runs an event loop, in which the owner may be destroyed and take its child menu
    // along. The guarded pointer is null then, and deleting null does nothing.
    const QPointer menu = new VeskMenu(mOwningWidget);
    QAction* remove = menu->addAction(tr("Remove Control Point"), this, [this, slot] { removeControlPoint(slot); });
    remove->setEnabled(canRemove);
    menu->addSeparator();
    QAction* resetChannel = menu->addAction(tr("Reset Channel"), this, [this] { resetCurrentChannel(); });
    resetChannel->setEnabled(mOwningWidget->getCurrentCurveType() != kVXBezierCurveComposite);
    menu->addAction(tr("Reset All Channels"), this, [this] { resetAllChannels(); });
    // Uses the scene position as a position in the owner, which fits a view that neither scrolls
    // nor scales the scene.
    menu->exec(mOwningWidget->mapToGlobal(position));
    delete menu;
}

void VeskBezierGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (mDisplayCurve)
        QGraphicsItem::hoverEnterEvent(inEvent);
}

void VeskBezierGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (!mDisplayCurve)
        return;
    // A hover move that arrives while another is being handled skips the cursor logic, so the
    // proximity is not changed halfway through.
    if (mInHoverMove) {
        QGraphicsItem::hoverMoveEvent(inEvent);
        return;
    }
    mInHoverMove = true;
    const QPointF position = inEvent->scenePos();
    if (contains(position)) {
        // The cursor changes only when the pointer crosses from one zone to another. Leaving a
        // point clears the proximity, so the test below sets the cross cursor within the same
        // event.
        if (mProximity & kNearControlPoint) {
            if (!inRangeOfControlPoint(position.toPoint())) {
                mOwningWidget->unsetCursor();
                mProximity = 0;
            }
        } else if (inRangeOfControlPoint(position.toPoint())) {
            unsetOwnerCursor();
            mOwningWidget->setCursor(Qt::PointingHandCursor);
            mProximity = kNearControlPoint;
        }
        if ((mProximity & (kOverCurve | kNearControlPoint | kDragging)) == 0) {
            mOwningWidget->setCursor(Qt::CrossCursor);
            mProximity = kOverCurve;
        }
    } else {
        unsetOwnerCursor();
    }
    mInHoverMove = false;
    QGraphicsItem::hoverMoveEvent(inEvent);
}

void VeskBezierGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (!mDisplayCurve)
        return;
    unsetOwnerCursor();
    QGraphicsItem::hoverLeaveEvent(inEvent);
}

void VeskBezierGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (!mDisplayCurve)
        return;
    // Saved before the press changes anything, so a drag that is given up also undoes the point
    // that the press created or moved.
    saveState();
    QPointF position = inEvent->scenePos();
    // The proximity bits come from hover moves, so a press counts only once one has found the
    // pointer over the curve or near a point.
    if (mBoundingRect.contains(position) && inEvent->button() == Qt::LeftButton
        && (mProximity & (kOverCurve | kNearControlPoint))) {
        selectOrCreateControlPointGivenPoint(position);
        mMousePressed = true;
    }
    QGraphicsItem::mousePressEvent(inEvent);
}

void VeskBezierGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (!mDisplayCurve)
        return;
    // Holding the position inside the square lets a point slide along the edge while the pointer
    // is outside. Crossing a neighbour is not held back here: moveControlPoint() then ends the
    // drag, and later moves do nothing.
    QPointF position = inEvent->scenePos();
    position.setX(std::clamp(position.x(), mBoundingRect.left(), mBoundingRect.right()));
    position.setY(std::clamp(position.y(), mBoundingRect.top(), mBoundingRect.bottom()));
    if (mMousePressed) {
        prepareGeometryChange();
        if (inEvent->buttons() & Qt::LeftButton)
            moveControlPoint(position);
    }
    QGraphicsItem::mouseMoveEvent(inEvent);
}

void VeskBezierGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    mouseReleased();
    QGraphicsItem::mouseReleaseEvent(inEvent);
}

int VeskBezierGraphicsItem::calculateInEditContents() const
{
    const _VXPointF point = mCurve.pointAt(mCurve.selectedControlPoint());
    return mCurve.convertPercentToPixels(point).x;
}

// The height is turned over first, since y runs downwards: a point at y = 0.25 has an output of
// 0.75, which is then converted to pixels.
int VeskBezierGraphicsItem::calculateOutEditContents() const
{
    const _VXPointF point = mCurve.pointAt(mCurve.selectedControlPoint());
    return mCurve.convertPercentToPixels({0.0f, 1.0f - point.y}).y;
}

// A single colour channel takes its own component; the other types take a weighted brightness. The
// weights add up to 1, so white gives 1 and pure red 0.299.
float VeskBezierGraphicsItem::calculateMagicDropperStartingPoint(const QColor& inColor) const
{
    if (!inColor.isValid() || !mOwningWidget)
        return -1.0f;
    switch (mOwningWidget->getCurrentCurveType()) {
    case kVXBezierCurveRed:
        return float(inColor.red()) / 255.0f;
    case kVXBezierCurveGreen:
        return float(inColor.green()) / 255.0f;
    case kVXBezierCurveBlue:
        return float(inColor.blue()) / 255.0f;
    default:
        return float(inColor.green()) / 255.0f * 0.587f + float(inColor.red()) / 255.0f * 0.299f
               + float(inColor.blue()) / 255.0f * 0.114f;
    }
}

// Two points must remain, and the slot needs an active one on either side. With slots 0, 4 and 10
// in use, 4 may go; with 4, 6 and 10 in use, 4 may not, as nothing lies below it.
bool VeskBezierGraphicsItem::canDeleteControlPoint(int inSlot) const
{
    if (inSlot < kFirstRemovableSlot || inSlot > kLastRemovableSlot || getActiveControlPointCount() < 3)
        return false;
    bool below = false;
    for (int slot = inSlot - 1; slot >= 0 && !below; --slot)
        below = mCurve.pointAt(slot).x >= 0.0f;
    bool above = false;
    for (int slot = inSlot + 1; slot < mCurve.controlPointCount() && !above; ++slot)
        above = mCurve.pointAt(slot).x >= 0.0f;
    return below && above;
}

int VeskBezierGraphicsItem::getActiveControlPointCount() const
{
    std::vector<_VXPoint> points;
    mCurve.getActiveControlPoints(points);
    return int(points.size());
}

// The reach is a square around each active point, measured in x and y separately.
bool VeskBezierGraphicsItem::inRangeOfControlPoint(QPoint inPoint) const
{
    std::vector<_VXPoint> points;
    mCurve.getActiveControlPoints(points);
    return std::any_of(points.begin(), points.end(), [&](const _VXPoint& inActive) {
        return std::abs(inActive.x - inPoint.x()) <= VXBezierCurve::kGrabDistance
               && std::abs(inActive.y - inPoint.y()) <= VXBezierCurve::kGrabDistance;
    });
}

// Takes the point out of the model and puts it back at the new pixel if that lies strictly between
// the limits. With neighbours at 40 and 90, x = 60 moves it and x = 95 gives up. Giving up returns
// to the last saved state, so a drag loses all its steps since the press, not just the last one.
bool VeskBezierGraphicsItem::moveControlPoint(const QPointF& inPixel)
{
    const int selected = mCurve.selectedControlPoint();
    const VXBezierCurve before = mCurve;
    mCurve.clearControlPoint(selected);
    if (mMinX < inPixel.x() && inPixel.x() < mMaxX) {
        // The selection stays with the moving point, so that no other marker is drawn again at each step.
        mCurve.setSelectedControlPoint(selected);
        const QPoint pixel = inPixel.toPoint();
        const int slot = mCurve.pointIndex(mCurve.convertPixelsToPercent(QtoVXPoint(pixel)).x);
        // As the point travels, its x may belong to another slot. It moves there only if that slot
        // is empty, and otherwise keeps its own.
        setControlPoint(slot >= 0 && mCurve.pointAt(slot).x < 0.0f ? slot : selected, pixel);
        return false;
    }

    if (!mStateRestored) {
        restoreState();
    } else {
        // Nothing saved is left to go back to, so the point stays where it was rather than vanish.
        mCurve = before;
        // Only the model was touched, so the markers and the drawn line still fit; the fields are
        // told because the value asked for was not taken.
        emitEditValues();
    }
    mMousePressed = false;
    unsetOwnerCursor();
    return true;
}

// The slot is chosen by x alone, and its point jumps to the given pixel. Clearing the old cursor
// also resets the proximity, so kDragging has to be set after it.
void VeskBezierGraphicsItem::selectOrCreateControlPointGivenPoint(QPointF& ioPixel)
{
    const int slot = mCurve.getClosestControlPoint(float(ioPixel.x()));
    updateNeighbourLimits(slot);
    unsetOwnerCursor();
    mOwningWidget->setCursor(Qt::ClosedHandCursor);
    mProximity = kDragging;
    setControlPoint(slot, QPoint(clampedToInt(ioPixel.x()), clampedToInt(ioPixel.y())));
}

void VeskBezierGraphicsItem::updateNeighbourLimits(int inSlot)
{
    // The limits are exclusive, so without a neighbour on a side they lie one pixel beyond the
    // outermost position that the model allows, and that position can still be reached. The search
    // relies on slots being in order of x and skips empty ones.
    mMinX = mCurve.minControlPointX() - 1;
    for (int slot = inSlot - 1; slot >= 0; --slot) {
        if (mCurve.pointAt(slot).x >= 0.0f) {
            mMinX = mCurve.convertPercentToPixels(mCurve.pointAt(slot)).x;
            break;
        }
    }
    mMaxX = mCurve.maxControlPointX() + 1;
    for (int slot = inSlot + 1; slot < mCurve.controlPointCount(); ++slot) {
        if (mCurve.pointAt(slot).x >= 0.0f) {
            mMaxX = mCurve.convertPercentToPixels(mCurve.pointAt(slot)).x;
            break;
        }
    }
}

// Opens the way for one restoreState(); until the next save, further restores do nothing.
void VeskBezierGraphicsItem::saveState()
{
    mStateRestored = false;
    mSavedSelected = mCurve.selectedControlPoint();
    mSavedPreviousSelected = mPreviousSelected;
    mSavedCurve = mCurve;
    mSavedControlPointItems = mControlPointItems;
}

void VeskBezierGraphicsItem::restoreState()
{
    if (mStateRestored)
        return;
    mCurve.setSelectedControlPoint(mSavedSelected);
    mPreviousSelected = mSavedPreviousSelected;
    // The old markers go before the saved ones are drawn, because drawControlPoints() overwrites
    // table entries without deleting what they held.
    eraseVisibleControlPoints();
    drawControlPoints(mSavedControlPointItems, mSavedCurve);
    mCurve = mSavedCurve;
    refreshCurve();
    mStateRestored = true;
    Q_EMIT curveChangingSignal(mCurve);
    emitEditValues();
}

void VeskBezierGraphicsItem::drawControlPoints(QMap<int, QGraphicsItem*> inItems, VXBezierCurve& inCurve)
{
    // The saved table only tells which slots had a marker; its markers may be long gone.
    for (auto entry = inItems.cbegin(); entry != inItems.cend(); ++entry) {
        if (!entry.value() || inCurve.pointAt(entry.key()).x < 0.0f)
            continue;
        const bool selected = entry.key() == inCurve.selectedControlPoint();
        mControlPointItems[entry.key()] =
            addMarker(VXtoQPoint(inCurve.convertPercentToPixels(inCurve.pointAt(entry.key()))),
                      selected ? mSelectedBrush : mUnselectedBrush);
    }
}

// The table arrives by value, so removeMarker() can set entries of the member to null while this
// loop walks the copy.
void VeskBezierGraphicsItem::eraseControlPoints(QMap<int, QGraphicsItem*> inItems, VXBezierCurve&)
{
    for (auto entry = inItems.cbegin(); entry != inItems.cend(); ++entry) {
        if (entry.value())
            removeMarker(entry.key());
    }
}

// Gives the top left corner of the marker for a point. With a size of 256, the point (100, 50)
// gives (94, 44), and the bottom left point (0, 255) gives (1, 243), so that the whole marker
// stays in the square.
QPointF VeskBezierGraphicsItem::drawPoint(QPointF inPixel) const
{
    const double edge = mSize - 1;
    const double inner = mSize - 1 - kMarkerSize;
    double x = inPixel.x();
    double y = inPixel.y();
    // A point on the right or bottom edge keeps its marker inside the square rather than centred on it.
    if (x >= edge || y >= edge) {
        if (x >= edge)
            x = inner;
        if (y >= edge)
            y = inner;
    } else {
        x -= kMarkerRadius;
        y -= kMarkerRadius;
    }
    return {std::clamp(x, 1.0, inner), std::clamp(y, 1.0, inner)};
}

// The scene owns the marker from here on. It is not a child of this item, so it neither hides nor
// dies with it and has to be taken away through removeMarker().
QGraphicsItem* VeskBezierGraphicsItem::addMarker(QPointF inPixel, const QBrush& inBrush)
{
    auto* marker = new Marker(QRectF(drawPoint(inPixel), QSizeF(kMarkerSize, kMarkerSize)), mPen, inBrush);
    mOwningWidget->scene()->addItem(marker);
    return marker;
}

void VeskBezierGraphicsItem::removeMarker(int inSlot)
{
    auto entry = mControlPointItems.find(inSlot);
    if (entry == mControlPointItems.end() || !entry.value())
        return;
    // The entry is cleared before the marker is deleted, so the table does not keep a dead
    // pointer. Taking the item out of the scene hands its ownership back, which is why it is
    // deleted here.
    QGraphicsItem* marker = std::exchange(entry.value(), nullptr);
    if (QGraphicsScene* scene = marker->scene())
        scene->removeItem(marker);
    delete marker;
}

// Selecting the same slot twice makes the previous slot equal to the current one, a case that
// showControlPoint() tests for.
void VeskBezierGraphicsItem::setSelected(int inSlot)
{
    mPreviousSelected = mCurve.selectedControlPoint();
    mCurve.setSelectedControlPoint(inSlot);
}

// Call it after any change to the model: hit tests and drawing use the copies taken here, not the
// model itself. The calculation has to come before both reads.
void VeskBezierGraphicsItem::refreshCurve()
{
    mCurve.calculateCurve();
    mCurve.getSamplePoints(mSamplePoints);
    // Hit tests go by whole pixels; the line is drawn through the unrounded heights, which at a ratio of 2 or more
    // would otherwise show as steps.
    const std::vector<float>& heights = mCurve.exactSamplePoints();
    mSegments.clear();
    appendSegments(heights, mSegments);
    QGraphicsItem::update();
    if (mOwningWidget)
        mOwningWidget->update();
}

void VeskBezierGraphicsItem::emitEditValues()
{
    const int in = calculateInEditContents();
    const int out = calculateOutEditContents();
    // A field keeps the value that it typed; otherwise the point moved by other means, and the fields now show it.
    if (mEditField != EditField::In)
        mLastInValue = VeskBezierWidget::editValueFromPixels(in);
    if (mEditField != EditField::Out)
        mLastOutValue = VeskBezierWidget::editValueFromPixels(out);
    // Both last values are recorded before either signal goes out, so a slot that reports a value
    // back at once finds it already handled.
    Q_EMIT setInputValueSignal(in);
    Q_EMIT setOutputValueSignal(out);
}

// Acts only if this item has set a cursor, as the proximity bits show, and so leaves a cursor that
// the owner got elsewhere alone.
void VeskBezierGraphicsItem::unsetOwnerCursor()
{
    if (mProximity & (kOverCurve | kNearControlPoint | kDragging)) {
        mOwningWidget->unsetCursor();
        mProximity = 0;
    }
}

#include "moc_VeskBezierGraphicsItem.cpp"
