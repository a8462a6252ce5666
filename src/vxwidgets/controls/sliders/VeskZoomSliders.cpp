/*
 * Supplies the zoom percentages for a slider row and for a pop-up slider, whose stepped base
 * classes do the rest. The pop-up can switch between its whole table and the part up to 200, both
 * read from one array.
 */
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>

#include <vxwidgets/controls/sliders/VeskHSlider.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderWidget_p.h>

namespace {

constexpr double kRowPercentages[] = {1,  1.5,   2,   3,   4,   5,   6.25, 8.33, 12.5, 16.67, 25,   33.33,
                                      50, 66.67, 100, 200, 300, 400, 500,  600,  700,  800,   1200, 1600};
constexpr int kRowDecimals = 1;

constexpr double kPopupPercentages[] = {1,  1.5, 2,   3,   4,   5,   6.25, 8.33, 12.5, 16.67, 25,  33.33, 50, 66.67,
                                        75, 100, 125, 150, 175, 200, 225,  250,  275,  325,   350, 375,   400};
// Counts entries from the start of the array, so a new percentage below 200 must raise it too. The
// assertion below stops the build if the last entry counted is not 200.
constexpr int kPopupStepsTo200 = 20;
constexpr int kPopupDecimals = 2;

static_assert(kPopupPercentages[kPopupStepsTo200 - 1] == 200);

} // namespace

VeskZoomHSliderEditWidgetBase::VeskZoomHSliderEditWidgetBase(QWidget* inParent)
    : VeskSteppedHSliderDoubleEditWidgetBase(inParent, kRowPercentages, int(std::size(kRowPercentages)), kRowDecimals)
{
}

VeskZoomHSliderEditWidget::VeskZoomHSliderEditWidget(QWidget* inParent)
    : VeskZoomHSliderEditWidgetBase(inParent)
{
    slider()->setSliderStyle(VeskHSliderBase::StandardEditStyle);
}

VeskZoomPopupSliderEditWidget::VeskZoomPopupSliderEditWidget(QWidget* inParent)
    : VeskSteppedPopupSliderDoubleEditWidget(inParent)
{
    // Replaces the default decimal table that the base constructor has loaded.
    useStandardSliderValues();
    // Leaves the double click to the signal connected below, so the value stays as it is.
    popupSliderWidget()->setResetOnDoubleClick(false);
    connect(popupSliderWidget()->slider(), &VeskHSlider::mainHandleDoubleClick, this,
            &VeskZoomPopupSliderEditWidget::mainHandleDoubleClick);
}

// Passes the same array with a shorter count, which cuts the table off after 200.
void VeskZoomPopupSliderEditWidget::useIntelSliderValues()
{
    setSteppedValues(kPopupPercentages, kPopupStepsTo200, kPopupDecimals);
}

void VeskZoomPopupSliderEditWidget::useStandardSliderValues()
{
    setSteppedValues(kPopupPercentages, int(std::size(kPopupPercentages)), kPopupDecimals);
}

#include "moc_VeskZoomSliders.cpp"
