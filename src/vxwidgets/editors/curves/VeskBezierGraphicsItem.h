#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/curves/VXBezierCurve.h>

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QMap>
#include <QObject>
#include <QPen>

#include <vector>

class VeskBezierWidget;

/// The editor of one channel's tone curve inside a VeskBezierWidget, which keeps one for each channel and shows one at
/// a time. It turns presses, drags, typed In and Out values and the magic dropper into changes of its curve, draws the
/// curve and a round marker for each control point, and reports every change through its signals.
///
/// Work in three spaces: percent (the model's fractions of the square, y downwards), pixels (the item's coordinates,
/// 0 to size − 1) and the In and Out values, which the item reports in pixels and takes back on 0..255.
class VXWIDGETS_EXPORT VeskBezierGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    VeskBezierGraphicsItem(int inCurveType, VeskBezierWidget* inOwner, QPen& inPen, int inSize, int inMaxControlPoints);
    ~VeskBezierGraphicsItem() override;

    QRectF boundingRect() const override;
    /// Within a band of about ten pixels around the curve.
    bool contains(const QPointF& inPoint) const override;
    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

    VXBezierCurve* curve() { return &mCurve; }
    const VXBezierCurve* curve() const { return &mCurve; }
    /// Whether the curve has this item's size and number of slots, the only curves that it draws and hit-tests
    /// right. When not, says so as a warning in the category "vx.core".
    bool acceptsCurve(const VXBezierCurve& inCurve) const;
    /// Copies the curve and does nothing else: updateCurve() and rebuildControlPoints() show it. A curve that the item
    /// does not accept (see acceptsCurve()) changes nothing, and the call returns false.
    bool setCurve(VXBezierCurve& inCurve);
    void updateCurve();

    bool displayCurve() const { return mDisplayCurve; }
    /// Showing restores the state saved when the item was hidden; hiding saves it.
    void setDisplayCurve(bool inDisplay);

    void rebuildControlPoints();
    void eraseVisibleControlPoints();
    void showControlPoint(int inSlot, QPointF inPixel);
    void setControlPoint(int inSlot, QPoint inPixel);
    void removeControlPoint(int inSlot);

    QPointF controlPoint(int inSlot) const;
    bool isActiveControlPoint(QPointF inPoint) const;

    void resetCurrentChannel();
    void resetAllChannels();

    /// The In and Out fields, on 0..255.
    void inputEditValueChanged(int inValue);
    void outputEditValueChanged(int inValue);
    void onInputEditFocus();
    void onInputEditFocusOut();

    /// The host's dropper: a colour picked in the photo places a point at its level, and the amount dragged since
    /// then raises or lowers it.
    void magicDropperStarted();
    void magicDropperChanging(const QColor& inColor, float inAmount);
    void magicDropperStopped();

    /// Ends a drag. The view calls it on every release, so that a release away from the curve still ends one.
    void mouseReleased();

Q_SIGNALS:
    /// The curve changed, and the change may go on.
    void curveChangingSignal(VXBezierCurve& inCurve);
    /// A change is complete.
    void curveChangedSignal(VXBezierCurve& inCurve);
    /// The selected point's input and output levels, in pixels.
    void setInputValueSignal(int inInEdit);
    void setOutputValueSignal(int inOutEdit);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* inEvent) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;

private:
    /// Which of the fields is moving the point, whose own value it then keeps as the last one handled.
    enum class EditField { None, In, Out };

    /// The pointer's relation to the curve: bits of mProximity.
    static constexpr unsigned char kOverCurve = 1;
    static constexpr unsigned char kNearControlPoint = 2;
    static constexpr unsigned char kDragging = 4;

    int calculateInEditContents() const;
    int calculateOutEditContents() const;
    float calculateMagicDropperStartingPoint(const QColor& inColor) const;
    bool canDeleteControlPoint(int inSlot) const;
    int getActiveControlPointCount() const;
    bool inRangeOfControlPoint(QPoint inPoint) const;
    /// Returns true when it gave up: the point would have passed a neighbour.
    bool moveControlPoint(const QPointF& inPixel);
    void selectOrCreateControlPointGivenPoint(QPointF& ioPixel);
    /// The pixel-x range, exclusive, between the selected point's active neighbours.
    void updateNeighbourLimits(int inSlot);
    void saveState();
    void restoreState();
    void drawControlPoints(QMap<int, QGraphicsItem*> inItems, VXBezierCurve& inCurve);
    void eraseControlPoints(QMap<int, QGraphicsItem*> inItems, VXBezierCurve& inCurve);
    QPointF drawPoint(QPointF inPixel) const;
    QGraphicsItem* addMarker(QPointF inPixel, const QBrush& inBrush);
    void removeMarker(int inSlot);
    unsigned char proximity() const { return mProximity; }
    void setProximity(unsigned char inProximity) { mProximity = inProximity; }
    void setSelected(int inSlot);
    /// Calculates the curve, refreshes the samples and repaints.
    void refreshCurve();
    void emitEditValues();
    void unsetOwnerCursor();

    static QPoint VXtoQPoint(_VXPoint inPoint) { return inPoint.toQPoint(); }
    static QPointF VXtoQPointF(_VXPointF inPoint) { return inPoint.toQPointF(); }
    static _VXPoint QtoVXPoint(QPoint inPoint) { return {inPoint.x(), inPoint.y()}; }
    static _VXPointF QtoVXPointF(QPointF inPoint) { return {float(inPoint.x()), float(inPoint.y())}; }

    int mCurveType;
    VeskBezierWidget* mOwningWidget;
    VXBezierCurve mCurve;
    VXBezierCurve mSavedCurve;
    QPen mPen;
    QBrush mSelectedBrush;
    QBrush mUnselectedBrush;
    int mSize;
    int mMaxControlPoints;
    std::vector<std::uint8_t> mSamplePoints;
    /// The segments between the samples, drawn in one call.
    std::vector<QLineF> mSegments;
    QRectF mBoundingRect;
    unsigned char mProximity = 0;
    bool mDisplayCurve = false;
    bool mInHoverMove = false;
    bool mStateRestored = false;
    bool mMousePressed = false;
    int mPreviousSelected = -1;
    int mSavedSelected = -1;
    int mSavedPreviousSelected = -1;
    int mMinX;
    int mMaxX;
    QMap<int, QGraphicsItem*> mControlPointItems;
    QMap<int, QGraphicsItem*> mSavedControlPointItems;
    QColor mDropperColor;
    float mDropperValue = 0.0f;
    float mDropperThreshold;
    /// The height, in percent, of the point that the dropper took; negative until it takes one.
    float mDropperStartY = -1.0f;
    _VXPointF mLastValidPoint{};
    int mLastInValue = 0;
    int mLastOutValue = 0;
    EditField mEditField = EditField::None;
};
