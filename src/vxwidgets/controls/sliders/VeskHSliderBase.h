#pragma once

#include <vxwidgets/controls/sliders/VeskSliderBase.h>

#include <QBrush>
#include <QStyle>

class QStylePainter;

/// The themed horizontal slider. Beside QSlider's own handle it can have a lower and an upper one, and its groove can
/// show a gradient. A click on the groove brings the nearest handle there and starts to drag it.
///
/// While the main handle is dragged, value() follows silently and sliderMoved() reports it; valueChanged() comes once,
/// after sliderReleased(). Forms use VeskHSlider, or VeskHSliderEditWidget to have a label and a field with it.
class VXWIDGETS_EXPORT VeskHSliderBase : public VeskSliderBase
{
    Q_OBJECT
    Q_PROPERTY(SliderStyle sliderStyle READ sliderStyle WRITE setSliderStyle)
    Q_PROPERTY(SliderHandles sliderHandles READ sliderHandles WRITE setSliderHandles)
    Q_PROPERTY(int lowerValue READ lowerValue WRITE setLowerValue)
    Q_PROPERTY(int upperValue READ upperValue WRITE setUpperValue)
    Q_PROPERTY(int valueGap READ valueGap WRITE setValueGap)
    Q_PROPERTY(bool alwaysEmitValueChanged READ alwaysEmitValueChanged WRITE setAlwaysEmitValueChanged)

public:
    /// Tells a host whether the slider stands alone or beside a field. Both look the same.
    enum SliderStyle { StandardStyle, StandardEditStyle };
    Q_ENUM(SliderStyle)

    enum SliderHandle { NoHandle = 0, MainHandle = 0x1, LowerHandle = 0x2, UpperHandle = 0x4 };
    Q_ENUM(SliderHandle)
    Q_DECLARE_FLAGS(SliderHandles, SliderHandle)
    Q_FLAG(SliderHandles)

    explicit VeskHSliderBase(QWidget* inParent = nullptr);

    SliderStyle sliderStyle() const { return mSliderStyle; }
    void setSliderStyle(SliderStyle inStyle) { mSliderStyle = inStyle; }

    SliderHandles sliderHandles() const { return mHandles; }
    void setSliderHandles(SliderHandles inHandles) { mHandles = inHandles; }

    int lowerValue() const { return mLowerValue; }
    int upperValue() const { return mUpperValue; }

    void setValueAndBlockSignals(int inValue);
    void setLowerValueAndBlockSignals(int inValue);
    void setUpperValueAndBlockSignals(int inValue);

    /// How near, in units of the value, a handle can be dragged to its neighbour.
    int valueGap() const { return mValueGap; }
    void setValueGap(int inGap) { mValueGap = inGap; }

    /// When off, a drag that ends where it began reports no change.
    bool alwaysEmitValueChanged() const { return mAlwaysEmitValueChanged; }
    void setAlwaysEmitValueChanged(bool inAlways) { mAlwaysEmitValueChanged = inAlways; }

    /// An empty list gives the plain groove. VeskSliderGradientFactory has ready-made ones.
    void setGradientColors(const QGradientStops& inStops);

    /// Whether the last press landed on a handle and the mouse has not moved since.
    bool mousePressHandle() const { return mMousePressHandle; }

public Q_SLOTS:
    /// These two take any value: only dragging keeps the handles in range and in order.
    void setLowerValue(int inValue);
    void setUpperValue(int inValue);

Q_SIGNALS:
    void mainHandleDoubleClick();

    void lowerValueChanging(int value);
    void lowerValueChanged(int value);
    void lowerSliderPressed();
    void lowerSliderMoved(int position); ///< For hosts to emit; the slider does not.
    void lowerSliderReleased();
    void lowerRangeChanged(int min, int max); ///< For hosts to emit; the slider does not.
    void lowerHandleDoubleClick();

    void upperValueChanging(int value);
    void upperValueChanged(int value);
    void upperSliderPressed();
    void upperSliderMoved(int position); ///< For hosts to emit; the slider does not.
    void upperSliderReleased();
    void upperRangeChanged(int min, int max); ///< For hosts to emit; the slider does not.
    void upperHandleDoubleClick();

protected:
    void initStyleOption(QStyleOptionSlider* outOption) const override;
    /// Describes the slider as if inHandle were its only one.
    virtual void initStyleOption(QStyleOptionSlider* outOption, SliderHandle inHandle) const;

    void paintGroove(QStylePainter& ioPainter);
    void paintHandle(QStylePainter& ioPainter, SliderHandle inHandle);

    /// Where handles overlap the main one wins, and then the lower.
    SliderHandle sliderHandleFromPosition(QPoint inPosition) const;
    /// The value that puts the centre of a handle, by default the pressed one, at a point.
    int sliderValueFromPosition(QPoint inPosition, SliderHandle inHandle) const;
    int sliderValueFromPosition(QPoint inPosition) const { return sliderValueFromPosition(inPosition, mPressedHandle); }

    void paintEvent(QPaintEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;
    void wheelEvent(QWheelEvent* inEvent) override;

private:
    bool has(SliderHandle inHandle) const { return mHandles.testAnyFlag(inHandle); }
    int valueOf(SliderHandle inHandle) const;
    QRect rectOf(SliderHandle inHandle, QStyle::SubControl inPart) const;
    SliderHandle handleNearest(int inValue) const;
    int keptFromNeighbours(SliderHandle inHandle, int inValue) const;

    void grabHandle(SliderHandle inHandle);
    void jumpTo(int inValue);
    void dragTo(int inValue);
    void moveSilently(SliderHandle inHandle, int inValue);

    SliderStyle mSliderStyle = StandardStyle;
    SliderHandles mHandles = MainHandle;
    SliderHandle mPressedHandle = MainHandle;
    SliderHandle mHoveredHandle = NoHandle;
    int mLowerValue = 0;
    int mUpperValue = 0;
    int mValueAtPress = 0;
    int mValueGap = 3;
    bool mAlwaysEmitValueChanged = true;
    bool mMousePressHandle = false;
    QGradientStops mGradientStops;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VeskHSliderBase::SliderHandles)
