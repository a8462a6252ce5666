/*
 * Lays out sliders and number fields in many variants on one gallery sheet. Small factory
 * functions create a widget, configure it and return it, and addRows, addGradientRows and addBars
 * pass the results to the sheet. What sets a variant apart often comes as a prepare function,
 * which labelled runs on the new widget before it sets the label and value. No signals are
 * connected here, so the widgets simply show their starting state until someone moves them.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskCheckboxHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskGradientSliders.h>
#include <vxwidgets/controls/sliders/VeskGridViewSliderWidget.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliderWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>

namespace {

using namespace Gallery;
using enum VeskHSliderBase::SliderHandle;

// Shared by the bare sliders, the panel rows and the thumbnail bar, so a change here resizes them
// together.
constexpr int kWidth = 200;

// The outer values 15 and 80 are set whichever handles are shown, so a visible main handle needs a
// value between them, such as 60 or 50. With just the outer two handles the page passes 0, which
// has no handle to show it.
VeskHSlider* slider(VeskHSliderBase::SliderHandles inHandles, int inValue)
{
    auto* slider = sized(new VeskHSlider, kWidth);
    slider->setSliderHandles(inHandles);
    slider->setLowerValue(15);
    slider->setValue(inValue);
    slider->setUpperValue(80);
    return slider;
}

// Callers name Field, while Number follows from the argument: 300 reaches setValue as an int and
// 12.75 as a double.
template <typename Field, typename Number>
Field* field(VeskLineEditBase::BorderStyle inBorder, Number inValue)
{
    auto* field = sized(new Field, 70);
    field->setBorderStyle(inBorder);
    field->setAlignment(Qt::AlignCenter);
    field->setValue(inValue);
    return field;
}

// Slider has to be named by the caller, and this is also what lets a lambda or the address of an
// init function convert to the std::function parameter. Number is deduced, so whole and fractional
// values go through the same code.
template <typename Slider, typename Number>
Slider* labelled(const QString& inLabel, Number inValue, const std::function<void(Slider*)>& inPrepare = {})
{
    auto* slider = new Slider;
    // Calling an empty std::function throws, and empty is the default here.
    if (inPrepare)
        inPrepare(slider);
    slider->setLabelText(inLabel);
    // Comes after inPrepare, so that a range set there is in place when the value arrives.
    // Contrast, for example, gets its minimum of -100 first and then its value of -30.
    slider->setValue(inValue);
    return slider;
}

// For panel rows, which share one width. The option bar strips call labelled directly and keep
// their own.
template <typename Row, typename Number>
Row* row(const QString& inLabel, Number inValue, const std::function<void(Row*)>& inPrepare = {})
{
    return sized(labelled<Row>(inLabel, inValue, inPrepare), kWidth);
}

void addRows(Sheet& ioSheet)
{
    using Plain = VeskHSliderEditWidget;
    // The auto parameter lets one lambda serve any row type that has setMinimum. The maximum stays
    // as the widget has it.
    const auto aroundZero = [](auto* inRow) { inRow->setMinimum(-100); };
    const auto threeHandles = [](Plain* inRow) {
        // Runs before labelled sets the main value, so Levels has its upper value of 100 by the
        // time 45 arrives. The lower value is left at the widget's default.
        inRow->setSliderHandles(LowerHandle | MainHandle | UpperHandle);
        inRow->setUpperValue(100);
    };
    ioSheet.addRow("Linear", {row<Plain>("Opacity", 75), row<Plain>("Contrast", -30, aroundZero),
                              disabled(row<Plain>("Disabled", 40))});
    ioSheet.addRow("Stepped", {row<VeskSteppedHSliderEditWidget>("Detail", 18),
                               row<VeskSteppedHSliderDoubleEditWidget>(
                                   "Radius", 2.5, &VeskSteppedHSliderDoubleEditWidget::initPoint1to60SteppedValues),
                               row<Plain>("Levels", 45, threeHandles)});
    ioSheet.addRow("Ready-made", {row<VeskBrushSizeHSliderEditWidget>("Brush size", 250),
                                  row<VeskZoomHSliderEditWidget>("Zoom", 33.33)});
    ioSheet.addRow("Switchable",
                   {row<VeskCheckboxHSliderEditWidget>("Grain", 35, [](auto* inRow) { inRow->setChecked(true); }),
                    row<VeskCheckboxHSliderEditWidget>("Vignette", 60)});
}

void addGradientRows(Sheet& ioSheet)
{
    using Gradient = VeskGradientHSliderEditWidget;
    const auto blueToYellow = [](auto* inRow) { inRow->setGradientColors(QColor(60, 110, 220), QColor(230, 200, 60)); };
    ioSheet.addRow("Hues", {row<Gradient>("Hue", 140, &Gradient::initHueColors),
                            row<Gradient>("Highlights", 45, &Gradient::initHueHighlightColors),
                            row<Gradient>("Shadows", 230, &Gradient::initHueShadowColors)});
    // Gamma passes no prepare function, so it keeps the colours and steps it was constructed with.
    ioSheet.addRow("Ramps", {row<VeskGradientSteppedHSliderEditWidget>(
                                 "Blacks", 12, &VeskGradientSteppedHSliderEditWidget::initBlackAndWhiteGradientColors),
                             row<VeskGradientHSliderDoubleEditWidget>("Temperature", 56.5, blueToYellow),
                             row<VeskGradientSteppedHSliderDoubleEditWidget>("Gamma", 1.1)});
}

/// The pop-up of a strip that itself stays out of sight.
QWidget* embeddedPopup(Sheet& ioSheet)
{
    auto* strip = labelled<VeskPopupSliderEditWidget>({}, 35);
    // The sheet owns the strip from here on, so the strip lives as long as the page although it is
    // never seen.
    strip->setParent(&ioSheet);
    strip->hide();
    // Must come before the pop-up changes parent, because findChild searches the strip's own
    // descendants. It relies on the strip having created its pop-up by now.
    auto* popup = strip->findChild<VeskPopupOverflowWidgetBase*>();
    // Qt::Widget makes the pop-up an ordinary child of the page instead of a window of its own.
    popup->setParent(&ioSheet, Qt::Widget);
    // Changing the parent hides a widget, so it has to be shown again explicitly.
    popup->show();
    return popup;
}

void addBars(Sheet& ioSheet)
{
    using Popup = VeskPopupSliderEditWidget;
    // Sets the span from -45 to 45 before labelled passes in -22.5, a quarter of the way along.
    const auto angles = [](auto* inSlider) { inSlider->setSteppedValues(-45, 45, 0.1, 1); };
    const auto withCheckBox = [](Popup* inSlider) { inSlider->addLeftWidget(checked(new VeskCheckBox)); };
    ioSheet.addRow("Pop-up", {labelled<Popup>("Opacity", 100), labelled<Popup>("Range", 20, withCheckBox),
                              disabled(labelled<Popup>("Disabled", 50))});
    ioSheet.addRow("Stepped", {labelled<VeskBrushSizePopupSliderEditWidget>("Size", 5000),
                               labelled<VeskSteppedPopupSliderDoubleEditWidget>("Angle", -22.5, angles),
                               labelled<VeskZoomPopupSliderEditWidget>("Zoom", 66.67)});
    ioSheet.addRow("What they open", {embeddedPopup(ioSheet)});
    // These two bars have no label to set, so they bypass labelled and do their own set-up, again
    // with the range ahead of the value.
    ioSheet.addRow("Thumbnails", {with(sized(new VeskGridViewSliderWidget, kWidth), [](auto* inBar) {
                       inBar->setRange(1, 12);
                       inBar->setValue(5);
                   })});
    ioSheet.addRow("Zoom", {with(sized(new VeskZoomSliderWidget, 340), [](auto* inBar) {
                       inBar->setRange(18, 400);
                       inBar->setValue(100);
                   })});
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Sliders and number fields");
    sheet->addRow("Handles", {slider(MainHandle, 60), slider(LowerHandle | UpperHandle, 0),
                              slider(LowerHandle | MainHandle | UpperHandle, 50)});
    sheet->addRow("Fields", {field<VeskIntLineEdit>(VeskLineEditBase::BorderStandard, 300),
                             field<VeskDoubleLineEdit>(VeskLineEditBase::BorderStandard, 12.75),
                             disabled(field<VeskIntLineEdit>(VeskLineEditBase::BorderStandard, 72)),
                             field<VeskDoubleLineEdit>(VeskLineEditBase::BorderHighlight, 8.5)});
    sheet->addSection("Rows for panels");
    addRows(*sheet);
    addGradientRows(*sheet);
    sheet->addSection("Strips for option bars");
    addBars(*sheet);
    return sheet;
}

// Hands over the function and not a finished sheet, because this object is constructed during
// static initialization, when there is no QApplication yet and widgets cannot be created.
const Page kPage(Area::Controls, "Sliders", createPage);

} // namespace
