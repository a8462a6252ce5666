/*
 * Builds a gallery sheet of small controls, with rows for buttons, progress bars and a few others,
 * several of them in more than one state. Helpers prepare the controls that need more than one
 * setting, and createPage lays them out in sections. The page constant receives createPage as a
 * function and not a finished widget, because constants at namespace scope are constructed before
 * main, when there is no QApplication and no QWidget may be created.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskGroupButtonsWidget.h>
#include <vxwidgets/controls/buttons/VeskOnOffCheckBox.h>
#include <vxwidgets/controls/buttons/VeskWacomCheckBox.h>
#include <vxwidgets/controls/choices/VeskWacomComboBox.h>
#include <vxwidgets/controls/frames/VeskLines.h>
#include <vxwidgets/controls/indicators/VeskProgressBar.h>
#include <vxwidgets/controls/labels/VeskMouseHoverLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskTakePictureButton.h>

namespace {

using namespace Gallery;

QWidget* groupButtons()
{
    using enum VeskGroupButtonsWidget::GroupButton;
    auto* group = new VeskGroupButtonsWidget;
    group->setGroupButtons(Files | Extras | Presets | Filters);
    group->toolButton(Presets)->setChecked(true);
    return group;
}

// Fills the bar to two thirds of its maximum. Multiplying before dividing matters, since 2 / 3
// alone is 0 in integers: a maximum of 100 gives 200 / 3 = 66, and a maximum of 0 gives 0.
VeskProgressBar* progress(VeskProgressBar::Mode inMode, int inMaximum)
{
    auto* bar = new VeskProgressBar;
    bar->setMode(inMode);
    bar->setTextVisible(false);
    bar->setMaximum(inMaximum);
    bar->setValue(inMaximum * 2 / 3);
    return bar;
}

QWidget* hoverLabel()
{
    auto* label = sized(new VeskMouseHoverLabel, 200);
    label->setText("Move the mouse over this label");
    // With the label as the context object, Qt drops the connection when the label is destroyed,
    // so the captured pointer can't outlive it.
    QObject::connect(label, &VeskMouseHoverLabel::mouseOverEvent, label, [label](QPoint inPosition) {
        label->setText(QString("%1, %2").arg(inPosition.x()).arg(inPosition.y()));
    });
    return label;
}

QWidget* createPage()
{
    using enum VeskProgressBar::Mode;
    auto* sheet = new Sheet;
    sheet->addSection("Buttons");
    sheet->addRow("Panel groups", {groupButtons()});
    sheet->addRow("On and off",
                  {with(checked(new VeskOnOffCheckBox), [](auto* inBox) { inBox->setText("Vignette"); })});
    sheet->addRow("Pen pressure", {new VeskWacomCheckBox, checked(new VeskWacomCheckBox), new VeskWacomComboBox});
    sheet->addRow("Shutter", {new VeskTakePictureButton,
                              with(new VeskTakePictureButton, [](auto* inButton) { inButton->setDown(true); }),
                              disabled(new VeskTakePictureButton)});

    sheet->addSection("Progress");
    sheet->addRow("Bar", {sized(progress(ProgressBarMode, 100), 200), sized(progress(ProgressBarMode, 0), 200),
                          disabled(sized(progress(ProgressBarMode, 100), 200))});
    sheet->addRow("Spinner", {sized(progress(SpinnerMode, 0), 32, 32), sized(progress(SmallSpinnerMode, 0), 20, 20)});

    sheet->addSection("Other");
    sheet->addRow("Hover label", {hoverLabel()});
    sheet->addRow("Vertical line", {sized(new VeskVLineBase, 9, 24)});
    return sheet;
}

const Page kPage(Area::Controls, "Small controls", createPage);

} // namespace
