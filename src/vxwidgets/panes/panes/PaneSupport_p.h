#pragma once

#include <vxwidgets/theme/VeskPalette.h>

class QHBoxLayout;
class QWidget;
class VeskCheckBox;
class VeskDisclosureButton;
class VeskFramePane;
class VeskLabel;

/// What panes, sub-panes and tabs have in common.
namespace PaneSupport {

/// Gives a header or a body the style, border and state of its pane, now and whenever they change.
void followPane(const VeskFramePane& inPane, VeskFramePane& ioPart);

/// Whether the user holds the keys with which a click on a header opens or closes the related sub-panes too.
bool isExpandSiblingModifierHeld();

/// Unlike QWidget::underMouse(), this is also right during a drag and while a menu is open.
bool isUnderPointer(const QWidget& inWidget);

/// The row of a header: an on/off box and room for controls, the title, and more room for controls on the right.
struct HeaderForm
{
    explicit HeaderForm(VeskFramePane& ioHeader);

    /// Dresses the title and the on/off box for the header's style and state.
    void restyle(VeskPalette::PaletteRole inTitleRole) const;

    const VeskFramePane& header;
    QHBoxLayout* mainLayout = nullptr;
    /// Never shown: it only carries the expanded state.
    VeskDisclosureButton* disclosureButton = nullptr;
    QWidget* leftContainer = nullptr;
    QHBoxLayout* leftLayout = nullptr;
    VeskCheckBox* onOffCheckBox = nullptr;
    VeskLabel* label = nullptr;
    QWidget* rightContainer = nullptr;
    /// Begins with the spacer that pushes the controls to the right.
    QHBoxLayout* rightLayout = nullptr;
};

} // namespace PaneSupport
