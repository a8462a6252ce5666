#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/sliders/VeskHSlider.h>

/// A rounded bar around a slider that sets how large something is shown. Unlike the slider rows, it emits
/// valueChanged() all through a drag. Choose VeskGridViewSliderWidget for thumbnails and VeskZoomSliderWidget for a
/// photo.
class VXWIDGETS_EXPORT VeskSizeSliderBase : public VeskFrame
{
    Q_OBJECT

public:
    int minimum() const { return mSizeSlider->minimum(); }

    int singleStep() const { return mSizeSlider->singleStep(); }
    void setSingleStep(int inStep) { mSizeSlider->setSingleStep(inStep); }
    int pageStep() const { return mSizeSlider->pageStep(); }
    void setPageStep(int inStep) { mSizeSlider->setPageStep(inStep); }
    void setSliderPosition(int inPosition) { mSizeSlider->setSliderPosition(inPosition); }

    /// Whether the last press landed on the handle and the mouse has not moved since.
    bool mousePressHandle() const { return mSizeSlider->mousePressHandle(); }

    /// Unlike QWidget's, this gives the tip to everything in the bar as well.
    void setToolTip(const QString& inText);

Q_SIGNALS:
    /// The value has changed in one go rather than by a drag.
    void didStep(float inValue);
    void sliderMoved(int inValue);
    void sliderPressed();
    void sliderReleased();
    void valueChanged(int inValue);

protected:
    explicit VeskSizeSliderBase(QWidget* inParent);

    /// It is for the subclass to lay out.
    VeskHSlider* sizeSlider() const { return mSizeSlider; }

private:
    VeskHSlider* mSizeSlider;
};
