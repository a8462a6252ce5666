/*
 * Fills the extra fields of style options from the widget about to be drawn, using Qt properties,
 * class names and the parent chain instead of the control classes. Each initExtraFrom() ends by
 * setting extraInitialized but never tests it, so skipping a completed option is up to the caller.
 * Fields that the caller set beforehand may be overwritten.
 */
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractButton>
#include <QMenu>

namespace {

// The controls are built on the theme, so the theme knows them only by class name and properties.
template <typename Value>
Value controlProperty(const QWidget* inWidget, const char* inClassName, const char* inProperty, Value inFallback)
{
    // The fallback covers a null widget or another class; a matching widget without the property
    // yields a default-constructed Value instead.
    return inWidget && inWidget->inherits(inClassName) ? inWidget->property(inProperty).value<Value>() : inFallback;
}

// Needs a non-null widget, and starts at its parent, so a pane's own state does not count.
VeskPalette::PaletteGroup enclosingPaneGroup(const QWidget* inWidget)
{
    VeskPalette::PaletteGroup strongest = VeskPalette::Normal;
    for (const QWidget* pane = inWidget->parentWidget(); pane; pane = pane->parentWidget()) {
        if (!pane->inherits("VeskFramePane"))
            continue;
        const auto state = pane->property("paneSelectionState").value<VeskPaneKinds::PaneStates>();
        const VeskPalette::PaletteGroup group = VeskPaneKinds::panePaletteGroup(state, pane->isEnabled());
        if (group == VeskPalette::Disabled)
            return group;
        // Disabled ends the search, Highlighted replaces anything else, and otherwise the
        // innermost group other than Normal stays: Normal, Highlighted, Normal from the inside out
        // gives Highlighted.
        if (group == VeskPalette::Highlighted || strongest == VeskPalette::Normal)
            strongest = group;
    }
    return strongest;
}

} // namespace

void VeskStyleOptionButton::initExtraFrom(const QWidget* inWidget)
{
    using namespace VeskButtonKinds;
    if (const auto* button = qobject_cast<const QAbstractButton*>(inWidget))
        checkable = button->isCheckable();
    // Only the visual part changes; the cap style is kept.
    if (visualStyle(buttonStyle) == NormalStyle && features.testFlag(DefaultButton))
        buttonStyle = capStyle(buttonStyle) | AccentStyle;
    extraInitialized = true;
}

void VeskStyleOptionCheckbox::initExtraFrom(const QWidget* inWidget)
{
    presentationMode =
        controlProperty(inWidget, "VeskCheckBoxBase", "presentationMode", VeskCheckBoxKinds::CheckboxMode);
    extraInitialized = true;
}

void VeskStyleOptionFramePane::initExtraFrom(const QWidget* inWidget)
{
    paneGroup = inWidget ? enclosingPaneGroup(inWidget) : VeskPalette::Normal;
    extraInitialized = true;
}

void VeskStyleOptionGroupBox::initExtraFrom(const QWidget* inWidget)
{
    if (inWidget)
        font = inWidget->font();
    extraInitialized = true;
}

VeskStyleOptionLineEdit::VeskStyleOptionLineEdit(const QStyleOptionFrame& inFrame)
    : VeskStyleOptionLineEdit(Version)
{
    // Copies the Qt fields but not type or version, and must precede the test of state.
    QStyleOptionFrame::operator=(inFrame);
    if (state.testFlag(QStyle::State_Sunken))
        borderStyle = VeskTextFieldKinds::BorderHighlight;
}

void VeskStyleOptionMenuItem::initExtraFrom(const QWidget* inWidget)
{
    const auto* menu = qobject_cast<const QMenu*>(inWidget);
    // extraInitialized stays false here.
    if (!menu)
        return;

    menuBarPopup = menu->property("menuBarPopup").toBool();
    menuBarPopupAnchorWidth = menu->property("menuBarPopupAnchorWidth").toInt();
    // Starts at the menu itself and stops at the first overlay or non-menu parent. It moves the
    // menu pointer, so the menu's own properties are read before it.
    for (hudOverlay = false; menu && !hudOverlay; menu = qobject_cast<const QMenu*>(menu->parentWidget()))
        hudOverlay = menu->property("hudOverlay").toBool();
    extraInitialized = true;
}

void VeskStyleOptionProgressBar::initExtraFrom(const QWidget* inWidget)
{
    mode = controlProperty(inWidget, "VeskProgressBar", "mode", VeskProgressBarKinds::ProgressBarMode);
    contentsRole = controlProperty(inWidget, "VeskProgressBar", "contentsRole", VeskPalette::ProgressBarContents);
    extraInitialized = true;
}
