#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/editors/editcolor/IVXColorEditWidgetController.h>

#include <QPointF>
#include <QWidget>

class QGraphicsEllipseItem;
class QGraphicsOpacityEffect;
class QGraphicsScene;
class QGraphicsView;
class VeskEditColorSelectionWedge;
class VeskHueRangeGraphicsItem;

/// The selective-colour editor: a wheel of hues on which the user picks a colour and the band of colours around it
/// that an adjustment is to touch, a range of hues on either side of the selected one and a range of saturations.
/// Choose it for adjustments that act on a part of the colours only; for a single colour, a colour wheel will do.
///
/// The host feeds it with updateSelectedColor() and listens to its signals: each value reports Changing while the
/// mouse moves and Changed when the button is let go. It computes no adjustment itself.
class VXWIDGETS_EXPORT VeskEditColorWheelWidget : public QWidget, public IVXColorEditWidgetController
{
    Q_OBJECT

public:
    explicit VeskEditColorWheelWidget(QWidget* inParent = nullptr);
    ~VeskEditColorWheelWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Sets everything at once and emits nothing. The centre of the hue range follows the colour's own hue; a grey
    /// colour, whose hue Qt gives as -1, is kept as -360.
    void updateSelectedColor(const QColor& inColor, float inHueRangeMin, float inHueRangeCenter, float inHueRangeMax,
                             float inSaturationRangeMin, float inSaturationRangeMax, float inFeather);

    /// Whether the wedge and the grabbers are shown. It takes effect at the next updateSelectedColor().
    bool showColorSelection() const { return mShowColorSelection; }
    void setShowColorSelection(bool inShow) { mShowColorSelection = inShow; }
    /// Leaves the bare wheel until the next updateSelectedColor() with colour selection shown.
    void showEmptySelection();

    /// The selected colour. The argument is not used.
    QColor selectedColor(int inIndex) const;
    QColor editedColor(int inIndex) const;
    /// The colours at the upper and at the lower hue limit. The first argument is not used.
    void selectedColorRange(int inIndex, QColor& outFirst, QColor& outSecond) const;

    /// The wheel within the widget, inside its margin.
    QRect colorWheelRect() const;

    void calculateNewHueRange(VeskEditColorGraphicsItem* inItem, const QPointF& inNewPosition,
                              const QPointF& inLastPosition, QPointF& outPosition, bool inIsFinal) override;
    float selectedColorHsvHue() const override { return float(mSelectedHue); }
    float selectedColorHsvSaturation() const override { return float(mSelectedSaturation); }
    float selectedColorHsvValue() const override { return float(mSelectedValue); }
    float hueRangeMin() const override { return mHueRangeMin; }
    float hueRangeCenter() const override { return mHueRangeCenter; }
    float hueRangeMax() const override { return mHueRangeMax; }
    float feather() const override { return mFeather; }
    float saturationRangeMin() const override { return mSaturationRangeMin; }
    void setSaturationRangeMin(float inValue) override { mSaturationRangeMin = inValue; }
    float saturationRangeMax() const override { return mSaturationRangeMax; }
    void setSaturationRangeMax(float inValue) override { mSaturationRangeMax = inValue; }

Q_SIGNALS:
    void colorEditHsvChangingSignal(double hue, double saturation, double value);
    void colorEditHsvChangedSignal(double hue, double saturation, double value);
    void colorEditHueRangeChangedSignal(float inNewLowerHueRange, float inNewCenterHueRange, float inNewUpperHueRange);
    void colorEditHueRangeChangingSignal(float inNewLowerHueRange, float inNewCenterHueRange, float inNewUpperHueRange);
    void colorEditSaturationMinChangedSignal(float inNewValue);
    void colorEditSaturationMinChangingSignal(float inNewValue);
    void colorEditSaturationMaxChangedSignal(float inNewValue);
    void colorEditSaturationMaxChangingSignal(float inNewValue);
    /// Never emitted; kept for hosts that connect to it.
    void radiusChanged(double radius);
    /// The pointer has come onto the widget, or has left it.
    void activatedChanged(bool active);

public Q_SLOTS:
    /// Dims the widget, or shows it fully again. Unlike QWidget's, it leaves the widget taking input.
    void setEnabled(bool inEnabled);
    void onNewTargetColorSlot(QPointF inNewPoint, bool isFinalChange);
    /// Publishes a range as if a grabber had set it; it stores nothing.
    void onNewHueRangeSlot(float inHueRangeMin, float inHueRangeCenter, float inHueRangeMax, bool isFinal);
    void onSaturationMinChangedSlot(float inValue, bool isFinalChange);
    void onSaturationMaxChangedSlot(float inValue, bool isFinalChange);

protected:
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    /// The grabbers ride on this circle, just outside the wheel.
    float hueRangeRadiusSize() const;
    QPointF wheelCentre() const;
    void rebuildWheelEdge();
    void addSelectionWedge();
    void removeSelectionWedge();
    void addOrUpdateHueGrabber(VeskHueRangeGraphicsItem*& ioGrabber, float inHue);
    /// A limit dragged to inHue, kept on its side of the centre and within the spans.
    double constrainedUpperHue(double inHue, double inCentre, double inNeed) const;
    double constrainedLowerHue(double inHue, double inCentre, double inNeed) const;

    int mWheelSize = 200;
    double mSizeScale = 1.0;
    double mSelectedHue = 0.0;
    double mSelectedSaturation = 0.0;
    double mSelectedValue = 50.0;
    float mHueRangeCenter = 0.0f;
    float mHueRangeMin = 0.0f;
    float mHueRangeMax = 0.0f;
    float mSaturationRangeMin = -1.0f;
    float mSaturationRangeMax = -1.0f;
    float mFeather = 0.0f;
    double mGrabberSize = 4.0;
    double mWheelMargin = 8.0;
    double mMinimumHueSpan = 5.0;
    double mMaximumHueSpan = 45.0;
    double mEdgeAllowance = 2.0;
    bool mShowColorSelection = false;
    QGraphicsOpacityEffect* mOpacityEffect = nullptr;
    QGraphicsView* mView = nullptr;
    QGraphicsScene* mScene = nullptr;
    QGraphicsEllipseItem* mWheelEdge = nullptr;
    VeskEditColorSelectionWedge* mSelectionWedge = nullptr;
    VeskHueRangeGraphicsItem* mLowerHueGrabber = nullptr;
    VeskHueRangeGraphicsItem* mUpperHueGrabber = nullptr;
};
