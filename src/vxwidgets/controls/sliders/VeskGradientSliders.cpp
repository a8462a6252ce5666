/*
 * Gives four kinds of slider row the same gradient look through one helper, which works on the
 * base class that they share.
 */
#include <vxwidgets/controls/sliders/VeskGradientSliders.h>

namespace {

// Needs the row's slider to exist, so the constructors call it from their bodies, after the base
// class has been built.
void showDefaultGradient(VeskSliderRowBase& ioRow)
{
    ioRow.slider()->setSliderStyle(VeskHSliderBase::StandardEditStyle);
    ioRow.setGradientColors(true);
}

} // namespace

VeskGradientHSliderEditWidget::VeskGradientHSliderEditWidget(QWidget* inParent)
    : VeskHSliderEditWidgetBase(inParent)
{
    showDefaultGradient(*this);
}

VeskGradientHSliderDoubleEditWidget::VeskGradientHSliderDoubleEditWidget(QWidget* inParent)
    : VeskHSliderDoubleEditWidgetBase(inParent)
{
    showDefaultGradient(*this);
}

VeskGradientSteppedHSliderEditWidget::VeskGradientSteppedHSliderEditWidget(QWidget* inParent)
    : VeskSteppedHSliderEditWidgetBase(inParent)
{
    showDefaultGradient(*this);
}

VeskGradientSteppedHSliderDoubleEditWidget::VeskGradientSteppedHSliderDoubleEditWidget(QWidget* inParent)
    : VeskSteppedHSliderDoubleEditWidgetBase(inParent)
{
    showDefaultGradient(*this);
}

#include "moc_VeskGradientSliders.cpp"
