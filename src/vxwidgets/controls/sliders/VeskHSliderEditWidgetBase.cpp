/*
 * Builds a slider row around a whole-number field. The main value and the range go through the
 * SliderLink, while the lower and upper values belong to the slider alone and reach hosts through
 * forwarded signals. The hue and grey set-ups only change the groove's colours and, for hues, the
 * range.
 */
#include <vxwidgets/controls/sliders/VeskHSliderEditWidgetBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/SliderLink_p.h>
#include <vxwidgets/controls/sliders/VeskSliderGradientFactory.h>

VeskHSliderEditWidgetBase::VeskHSliderEditWidgetBase(QWidget* inParent)
    : VeskSliderRowBase(new VeskIntLineEditBase, inParent)
    , mLink(std::make_unique<SliderLink<int>>(this, lineEdit(), slider(), sliderPlacer()))
{
    forwardSignals();
    // The link exists by now, as these calls need it. No host can be connected this early, so none
    // hears of the starting values.
    setMinimum(0);
    setMaximum(100);
    setValue(0);
}

// Defaulted where SliderLink is complete, as unique_ptr needs that to delete it.
VeskHSliderEditWidgetBase::~VeskHSliderEditWidgetBase() = default;

void VeskHSliderEditWidgetBase::forwardSignals()
{
    using Self = VeskHSliderEditWidgetBase;
    connect(slider(), &VeskHSliderBase::sliderPressed, this, &Self::sliderPressed);
    connect(slider(), &VeskHSliderBase::sliderReleased, this, &Self::sliderReleased);
    connect(slider(), &VeskHSliderBase::lowerValueChanging, this, &Self::lowerValueChanging);
    connect(slider(), &VeskHSliderBase::lowerValueChanged, this, &Self::lowerValueChanged);
    connect(slider(), &VeskHSliderBase::upperValueChanging, this, &Self::upperValueChanging);
    connect(slider(), &VeskHSliderBase::upperValueChanged, this, &Self::upperValueChanged);
    // Handles report through the label's own signal, so the single connection from the label below
    // serves all four sources.
    connect(slider(), &VeskHSliderBase::mainHandleDoubleClick, label(), &VeskLabel::doubleClicked);
    connect(slider(), &VeskHSliderBase::lowerHandleDoubleClick, label(), &VeskLabel::doubleClicked);
    connect(slider(), &VeskHSliderBase::upperHandleDoubleClick, label(), &VeskLabel::doubleClicked);
    connect(label(), &VeskLabel::doubleClicked, this, &Self::labelDoubleClicked);
}

void VeskHSliderEditWidgetBase::setValue(int inValue)
{
    mLink->setValue(inValue);
}

void VeskHSliderEditWidgetBase::setValueAndBlockSignals(int inValue)
{
    // The row alone is blocked; the slider and the field keep their own signals.
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

void VeskHSliderEditWidgetBase::setMinimum(int inMinimum)
{
    mLink->setMinimum(inMinimum);
}

void VeskHSliderEditWidgetBase::setMaximum(int inMaximum)
{
    mLink->setMaximum(inMaximum);
}

void VeskHSliderEditWidgetBase::setSliderHandles(VeskHSliderBase::SliderHandles inHandles)
{
    slider()->setSliderHandles(inHandles);
    // The slider's setter only stores the flags, so without this the old handles could stay on
    // screen.
    slider()->update();
    // The field shows the main value only. The test is for equality, so MainHandle together with
    // LowerHandle hides it too.
    lineEdit()->setVisible(inHandles == VeskHSliderBase::MainHandle);
}

void VeskHSliderEditWidgetBase::initBlackAndWhiteGradientColors()
{
    setGradientColors(VeskSliderGradientFactory::blackAndWhiteColors());
}

void VeskHSliderEditWidgetBase::initHueColors()
{
    showHues(VeskSliderGradientFactory::hueColors());
}

void VeskHSliderEditWidgetBase::initHueHighlightColors()
{
    showHues(VeskSliderGradientFactory::hueHighlightColors());
}

void VeskHSliderEditWidgetBase::initHueShadowColors()
{
    showHues(VeskSliderGradientFactory::hueShadowColors());
}

void VeskHSliderEditWidgetBase::showHues(const QGradientStops& inStops)
{
    setMinimum(0);
    setMaximum(359);
    setGradientColors(inStops);
}

#include "moc_VeskHSliderEditWidgetBase.cpp"
