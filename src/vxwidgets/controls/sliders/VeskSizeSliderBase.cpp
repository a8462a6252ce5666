/*
 * Builds the frame and slider, and passes on the slider's move, press and release. It emits
 * neither valueChanged() nor didStep() itself.
 */
#include <vxwidgets/controls/sliders/VeskSizeSliderBase.h>

VeskSizeSliderBase::VeskSizeSliderBase(QWidget* inParent)
    : VeskFrame(inParent)
    , mSizeSlider(new VeskHSlider(this))
{
    resize(299, 24);
    // This takes the 24 set by resize(), so it must come after it.
    setFixedHeight(height());
    setFrameStyle(StyledPanel | Sunken);
    setCornerShapes(CornerShapeRoundFull);

    mSizeSlider->setObjectName("mSizeSlider");
    mSizeSlider->setTracking(true);
    connect(mSizeSlider, &VeskHSlider::sliderMoved, this, &VeskSizeSliderBase::sliderMoved);
    connect(mSizeSlider, &VeskHSlider::sliderPressed, this, &VeskSizeSliderBase::sliderPressed);
    connect(mSizeSlider, &VeskHSlider::sliderReleased, this, &VeskSizeSliderBase::sliderReleased);
}

void VeskSizeSliderBase::setToolTip(const QString& inText)
{
    VeskFrame::setToolTip(inText);
    // The search is recursive but covers only present descendants; widgets added later get no tip.
    for (QWidget* descendant : findChildren<QWidget*>())
        descendant->setToolTip(inText);
}

#include "moc_VeskSizeSliderBase.cpp"
