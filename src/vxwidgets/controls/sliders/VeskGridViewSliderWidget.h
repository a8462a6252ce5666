#pragma once

#include <vxwidgets/controls/sliders/VeskSizeSliderBase.h>

class VeskToolButton;

/// The thumbnail-size control of a grid: a slider between a minus and a plus. Its value counts columns, so it falls as
/// the thumbnails grow, and stepping up lowers it.
class VXWIDGETS_EXPORT VeskGridViewSliderWidget : public VeskSizeSliderBase
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit VeskGridViewSliderWidget(QWidget* inParent = nullptr);

    int value() const { return sizeSlider()->value(); }
    int maximum() const { return sizeSlider()->maximum(); }
    void setMinimum(int inMinimum) { sizeSlider()->setMinimum(inMinimum); }
    void setMaximum(int inMaximum) { sizeSlider()->setMaximum(inMaximum); }

    bool canStepUp() const { return value() - singleStep() >= minimum(); }
    bool canStepDown() const { return value() + singleStep() <= maximum(); }

public Q_SLOTS:
    void setRange(int inMin, int inMax) { sizeSlider()->setRange(inMin, inMax); }
    void setValue(int inValue) { sizeSlider()->setValue(inValue); }
    /// These emit didStep() with the value that they aimed at, even if it lies outside the range.
    void stepUp() { stepTo(value() - singleStep()); }
    void stepDown() { stepTo(value() + singleStep()); }

private:
    void stepTo(int inValue);
    void updateButtonStates();

    VeskToolButton* mSmallToolButton = nullptr;
    VeskToolButton* mBigToolButton = nullptr;
};
