/*
 * Shows push buttons, joined button rows, check boxes, switches and radio buttons in their main
 * states. The factories nest: a base function creates one control in a given style or mode, and
 * helpers such as checked, disabled, sized and with then change it and pass it on. Functions that
 * return a list fill a whole row of the Sheet, so one call with another style or mode repeats the
 * same set of states.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskButtonHUD.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskCheckBoxHUD.h>
#include <vxwidgets/controls/buttons/VeskIconButton.h>
#include <vxwidgets/controls/buttons/VeskRadioButton.h>

#include <QHBoxLayout>

namespace {

using namespace Gallery;

VeskButton* button(const QString& inText, VeskButton::ButtonStyle inStyle)
{
    return with(new VeskButton(inText), [=](auto* inButton) { inButton->setButtonStyle(inStyle); });
}

// Works for a control type that has a default constructor and setText. The callback captures
// inText by reference, which relies on with running it before this function returns.
template <typename Button>
Button* titled(const QString& inText)
{
    return with(new Button, [&](auto* inButton) { inButton->setText(inText); });
}

QList<QWidget*> inEveryState(VeskButton::ButtonStyle inStyle)
{
    return {button("Export", inStyle), checked(button("Checked", inStyle)), disabled(button("Disabled", inStyle))};
}

// The three buttons become children of row when the layout takes them, and that shared parent is
// also what limits their exclusivity. Checking a button in one row therefore leaves the other rows
// alone.
QWidget* joinedRow(VeskButton::ButtonStyle inStyle)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(0);

    QList<VeskButton*> buttons;
    for (const char* text : {"Develop", "Effects", "Local"}) {
        // A button ignores setChecked until it is checkable, so this has to come before the first
        // one is checked below.
        buttons << with(new VeskButton(text), [](auto* inButton) { inButton->setCheckable(true); });
        buttons.last()->setAutoExclusive(true);
        layout->addWidget(buttons.last());
    }
    buttons.first()->setChecked(true);
    // Takes the complete list in layout order, left to right, so it runs once after the loop and
    // not for each button.
    VeskButton::updateTabButtonStyles(buttons, inStyle);
    return row;
}

QList<QWidget*> checkBoxes(VeskCheckBox::PresentationMode inMode)
{
    const auto box = [=](const QString& inText) {
        return with(new VeskCheckBox(inText), [=](auto* inBox) { inBox->setPresentationMode(inMode); });
    };
    // The last box is held to 130 pixels, which is what leaves its label short of room and gives
    // eliding something to do.
    return {box("Off"), checked(box("On")), disabled(box("Disabled")), disabled(checked(box("Disabled and on"))),
            with(sized(box("A label that is too long"), 130), [](auto* inBox) { inBox->setElideTextEnabled(true); })};
}

// The local variable hides the function named button, so this creates a VeskButton directly and
// sets no style on it. The page passes 3, 12 and 128 to cover badges of one, two and three digits.
VeskButton* badged(const QString& inText, int inCount)
{
    auto* button = new VeskButton(inText);
    button->setNotificationBadgeEnabled(true);
    button->setNotificationBadgeCount(inCount);
    return button;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Push buttons");
    sheet->addRow("Normal", inEveryState(VeskButton::LeftAndRightCapButtonStyle));
    sheet->addRow("Accent", inEveryState(VeskButton::LeftAndRightCapButtonAccentStyle));
    sheet->addRow("Text only", inEveryState(VeskButton::TextOnlyStyle));
    sheet->addRow("Link", inEveryState(VeskButton::LinkButtonStyle));
    sheet->addRow(
        "Special",
        {with(button("Save & Close", VeskButton::LeftAndRightCapButtonAccentStyle),
              [](auto* inButton) { inButton->setBackgroundButtonRole(VeskPalette::GreenAccentButtonBackground); }),
         titled<VeskButtonHUD>("Overlay"),
         with(new VeskIconButton, [](auto* inButton) { inButton->setIconStyle("preview_toggle", "Info"); })});
    sheet->addRow("Badges", {badged("Messages", 3), badged("Uploads", 12), disabled(badged("Disabled", 128))});

    sheet->addSection("Joined rows");
    sheet->addRow("Normal", {joinedRow(VeskButton::NormalStyle)});
    sheet->addRow("Tabs", {joinedRow(VeskButton::TabButtonStyle)});
    sheet->addRow("Transparent tabs", {joinedRow(VeskButton::TransparentTabButtonStyle)});
    sheet->addRow("Segmented", {joinedRow(VeskButton::SegmentedButtonStyle)});

    sheet->addSection("Two-state controls");
    sheet->addRow("Check boxes", checkBoxes(VeskCheckBox::CheckboxMode));
    sheet->addRow("Switches", checkBoxes(VeskCheckBox::SwitchMode));
    // The mixed state needs setCheckState, as the bool taken by setChecked can express only on and
    // off.
    sheet->addRow("Special",
                  {with(new VeskCheckBox("Mixed"), [](auto* inBox) { inBox->setCheckState(Qt::PartiallyChecked); }),
                   titled<VeskCheckBoxHUD>("Overlay")});
    sheet->addRow("Radio buttons", {checked(titled<VeskRadioButton>("JPEG")), titled<VeskRadioButton>("TIFF"),
                                    disabled(titled<VeskRadioButton>("Disabled"))});
    return sheet;
}

const Page kPage(Area::Controls, "Buttons", createPage);

} // namespace
