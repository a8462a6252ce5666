#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/editors/editcolor/IVXEditColorWedgeController.h>

#include <QGraphicsPathItem>
#include <QObject>

#include <optional>

class IVXColorEditWidgetController;
class QGraphicsScene;
class VeskEditColorArcEdge;
class VeskEditColorEdge;
class VeskEditColorTargetColor;

/// A band of colours on the edit-colour wheel: two hues, in degrees, and an inner and an outer saturation limit, as
/// fractions of the wheel's radius.
struct _tagEditColorSelection
{
    float lowerHue = 0.0f;
    float upperHue = 0.0f;
    float saturationMin = 0.0f;
    float saturationMax = 0.0f;
};

/// The selected band of colours on the edit-colour wheel: the part of the wheel between two hues and two saturation
/// radii, painted in the wheel's colours and softened by the feather. It reads every value from the wheel, turns drags
/// of its inner chord and outer arc into new saturation limits, and carries the target point that marks the selected
/// colour. The wheel creates it; nothing else needs to.
class VXWIDGETS_EXPORT VeskEditColorSelectionWedge : public QObject,
                                                     public QGraphicsPathItem,
                                                     public IVXEditColorWedgeController
{
    Q_OBJECT

public:
    VeskEditColorSelectionWedge(IVXColorEditWidgetController* inController, QRect inWheelRect);
    ~VeskEditColorSelectionWedge() override;

    /// Adds the wedge and its edges; the target point comes with the wedge as its child.
    void addToScene(QGraphicsScene* inScene);
    /// Follows the wheel's present values.
    void updateWedge();
    /// Builds the outline and the edges' paths from the wheel's values, creating the edges anew when inCreate.
    void assembleWedgeChildren(bool inCreate);
    void updateTargetColorPoint();
    /// The target point's scene position, or (0, 0) when there is none.
    QPointF selectedColorCenter() const;

    VeskEditColorEdge* bottomSaturation() const { return mBottomEdge; }
    VeskEditColorArcEdge* topSaturation() const { return mTopArc; }

    /// The outline that these values would give on this wedge's wheel.
    QPainterPath pathForColorSelectionWedge(const _tagEditColorSelection& inSelection) const;

    bool childMoved(QGraphicsItem* inChild, const QPointF& inNewScenePosition, const QPointF& inLastScenePosition,
                    bool inIsFinal) override;

    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

Q_SIGNALS:
    /// The centre of the target point's ring.
    void targetColorChangedSignal(QPointF inNewPosition, bool isFinal);
    void saturationMinChangedSignal(float inNewValue, bool isFinal);
    void saturationMaxChangedSignal(float inNewValue, bool isFinal);

protected Q_SLOTS:
    void onTargetColorChangedSlot(QPointF inPosition, bool isFinal);

protected:
    void updateMinSaturationValue(float inValue);
    void updateMaxSaturationValue(float inValue);
    float selectedHue() const;
    float selectedSaturation() const;

private:
    struct Paths;

    Paths pathsFor(const _tagEditColorSelection& inSelection) const;
    void setCursors();
    void addTargetColorPoint();
    void removeTargetColor();
    QPointF targetCentre() const;
    float pointToMaxSaturationValue(const QPointF& inPoint) const;
    float pointToMinSaturationValue(const QPointF& inPoint) const;
    /// The distance from the centre to the rim at a point's hue, if the point lies within the hue range.
    std::optional<double> rimDistanceInRange(const QPointF& inPoint) const;
    /// The outline grown by a feather's width on every side.
    static QPainterPath growPath(const QPainterPath& inPath, int inFeather);
    const QPainterPath& grownOutline(int inFeather) const;

    float mMinimumInnerRadius = 10.0f;
    float mMaximumFeatherWidth = 20.0f;
    double mTargetPointSize = 6.0;
    QRect mWheelRect;
    VeskEditColorEdge* mBottomEdge = nullptr;
    VeskEditColorEdge* mLowerHueEdge = nullptr;
    VeskEditColorEdge* mUpperHueEdge = nullptr;
    VeskEditColorArcEdge* mTopArc = nullptr;
    VeskEditColorTargetColor* mTargetColor = nullptr;
    QPainterPath mWedgeOutline;
    IVXColorEditWidgetController* mController;

    // Growing the outline by the feather strokes it, which costs more than the fill; it changes only with the values.
    mutable QPainterPath mGrownOutline;
    mutable QPainterPath mGrownFrom;
    mutable int mGrownBy = -1;
};
