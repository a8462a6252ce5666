/*
 * Shows tool buttons in their states and backgrounds, the module switches, and the buttons that
 * open pop-ups. Rows of states are made from a factory function, as a widget can stand in only one
 * place and each state needs a button of its own. createPage() passes one sheet through three
 * functions, and each adds its sections to the end, so their order is the order on the page.
 */
#include "Page.h"

#include <vxcore/platform/VXPluginIDs.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupButton.h>
#include <vxwidgets/controls/popups/VeskPopupControlsButton.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/controls/toolbuttons/VeskExportOptionButton.h>
#include <vxwidgets/controls/toolbuttons/VeskModuleButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <QMetaEnum>
#include <QVBoxLayout>

using namespace Gallery;

namespace {

// Calls inCreate five times, so it has to return a new button on each call. The order of the
// results must match the section heading in addStyles().
template <typename Create>
QList<QWidget*> states(Create inCreate)
{
    // setDown() only gives the pressed look; it does not click the button or change its checked
    // state.
    return {inCreate(), checked(inCreate()), with(inCreate(), [](auto* inButton) { inButton->setDown(true); }),
            disabled(inCreate()), disabled(checked(inCreate()))};
}

VeskToolButton* printButton(Qt::ToolButtonStyle inLayout)
{
    auto* button = new VeskToolButton;
    button->setButtonImage(VeskToolButton::PrintImage);
    button->setText("Print");
    button->setToolButtonStyle(inLayout);
    return button;
}

// The same class as in the tinted icon row, switched to the icon style so that the two rows can be
// compared.
VeskToolButton* plateButton()
{
    auto* button = new VeskCropToolButton;
    button->setButtonStyle(VeskToolButton::IconStyle);
    button->setIconTinting(VeskIconPalette::IconTintingForeground);
    return button;
}

// Takes an int because that is what QMetaEnum::value() returns; the cast back to the enum is made
// here.
VeskToolButton* backgroundButton(int inBackground)
{
    VeskToolButton* button = printButton(Qt::ToolButtonTextBesideIcon);
    button->setIconSize({16, 16});
    button->setContentSpacing(4);
    button->setIconTinting(VeskIconPalette::IconTintingForeground);
    button->setBackgroundStyle(static_cast<VeskToolButton::BackgroundStyle>(inBackground));
    return button;
}

void addStyles(Sheet& ioSheet)
{
    ioSheet.addSection("Normal, checked, pressed, disabled, disabled and checked");
    ioSheet.addRow("Tinted icon", states([] { return new VeskCropToolButton; }));
    ioSheet.addRow("Icon on a plate", states(plateButton));
    ioSheet.addRow("Two pictures", states([] { return new VeskStarToolButton; }));
    ioSheet.addRow("Punched out", states([] { return new VeskTobIconButton; }));
    ioSheet.addRow("Arrow", states([] { return new VeskDisclosureButton; }));
    ioSheet.addRow("Text under icon", states([] { return printButton(Qt::ToolButtonTextUnderIcon); }));

    ioSheet.addSection("Backgrounds");
    const QMetaEnum backgrounds = QMetaEnum::fromType<VeskToolButton::BackgroundStyle>();
    // Goes through the enum's keys, so a new background style gets its row without a change here.
    for (int index = 0; index < backgrounds.keyCount(); ++index) {
        // Shortens the label: BackgroundStyleButton is shown as Button. The lambda refers to the
        // loop variable, which is fine because states() has made its buttons before the next
        // round.
        ioSheet.addRow(QString(backgrounds.key(index)).remove("BackgroundStyle"),
                       states([&] { return backgroundButton(backgrounds.value(index)); }));
    }
}

void addModules(Sheet& ioSheet)
{
    const std::pair<const char*, CFStringRef> modules[] = {
        {"Home", kVXRUXPluginIDDorrin},      {"Browse", kVXRUXPluginIDCindral}, {"Develop", kVXRUXPluginIDCorvane},
        {"Effects", kVXRUXPluginIDTamberly}, {"Local", kVXRUXPluginIDMorvain},  {"Portrait", kVXRUXPluginIDLorvick},
        {"Sky", kVXRUXPluginIDVantor},       {"Layers", kVXRUXPluginIDQuindle}, {"Restore", kVXRUXPluginIDUlvane},
        {"Resize", kVXRUXPluginIDTollen},
    };
    QList<QWidget*> buttons;
    for (const auto& [name, id] : modules) {
        auto* button = new VeskModuleButton(VXUtilsCFStringToStdString(id), std::string());
        button->setText(name);
        // Makes buttons with the same parent exclusive: checking one unchecks the one before. This
        // takes effect once the sheet has put them under a common parent.
        button->setAutoExclusive(true);
        // Compares the CFStringRef pointers and not their text, which works because the table
        // holds this very constant. Develop is therefore the switch that starts checked.
        button->setChecked(id == kVXRUXPluginIDCorvane);
        buttons.append(button);
    }
    ioSheet.addSection("Modules");
    ioSheet.addRow("Switches", buttons);
    ioSheet.addRow("Commands", {new VeskShareToolButton, new VeskExportToolButton});
}

// Adds the same three check boxes to anything with an addWidget(), and returns the holder with its
// own type, so the call can wrap a new expression.
template <typename Holder>
Holder* withOverlayOptions(Holder* inHolder)
{
    auto* options = new QWidget;
    auto* column = new QVBoxLayout(options);
    for (const char* option : {"Show red overlay", "Show mask outline", "Dim the photo"})
        column->addWidget(with(new VeskCheckBox, [option](auto* inBox) { inBox->setText(option); }));
    inHolder->addWidget(options);
    return inHolder;
}

void addPopups(Sheet& ioSheet)
{
    auto* controlsButton = withOverlayOptions(new VeskPopupControlsButton);
    controlsButton->setText("Overlay");

    auto* popupButton = new VeskPopupButton;
    // The options sit in a separate pop-up widget here, while the controls button above takes them
    // directly.
    popupButton->setPopupWidget(withOverlayOptions(new VeskPopupControlsWidget));

    auto* menuButton = new VeskPopupMenuButton;
    menuButton->setText("Fit");
    // Has to come before the loop, which reaches the menu through the button.
    menuButton->setMenu(VXWidgetsCreateStyledMenu({}, menuButton));
    for (const char* zoom : {"Fit", "Fill", "50%", "100%"})
        menuButton->menu()->addAction(zoom);
    // The button shows the last choice: picking 50% changes its text from Fit to 50%.
    QObject::connect(menuButton, &QToolButton::triggered, menuButton,
                     [menuButton](const QAction* inAction) { menuButton->setText(inAction->text()); });

    auto* exportButton = new VeskExportOptionButton;
    exportButton->setText("Hold for export options");
    exportButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    exportButton->setBackgroundStyle(VeskToolButton::BackgroundStyleButton);

    auto* openPopup = withOverlayOptions(new VeskPopupControlsWidget);
    // Turns the pop-up into an ordinary child widget, so that it stays visible in its row instead
    // of opening as a window.
    openPopup->setWindowFlags(Qt::Widget);

    ioSheet.addSection("Pop-ups");
    ioSheet.addRow("Buttons", {controlsButton, popupButton, menuButton, exportButton});
    ioSheet.addRow("What they open", {openPopup});
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    addStyles(*sheet);
    addModules(*sheet);
    addPopups(*sheet);
    return sheet;
}

const Page kPage(Area::Controls, "Tool buttons", createPage);

} // namespace
