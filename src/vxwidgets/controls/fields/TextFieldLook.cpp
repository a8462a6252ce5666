/*
 * Looks up the theme's colour for field text from two flags and puts it in a palette, either one
 * passed in or that of a style option about to be painted.
 */
#include <vxwidgets/controls/fields/TextFieldLook_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QEvent>
#include <QStyleOption>

namespace TextFieldLook {

QPalette withTextColor(QPalette inPalette, bool inHighlighted, bool inDisabled)
{
    const VeskPalette::PaletteGroup enabledGroup = inHighlighted ? VeskPalette::Highlighted : VeskPalette::Normal;
    // Disabled outranks highlighted, so a disabled field does not brighten under the mouse.
    const VeskPalette::PaletteGroup group = inDisabled ? VeskPalette::Disabled : enabledGroup;
    // Without a group argument, setColor() covers the active, inactive and disabled groups alike.
    inPalette.setColor(QPalette::Text,
                       VeskStyleTheme::instance().colorPalette().color(group, VeskPalette::LineEditText));
    return inPalette;
}

void setTextColor(QStyleOption& ioOption)
{
    ioOption.palette = withTextColor(ioOption.palette, ioOption.state.testFlag(QStyle::State_MouseOver),
                                     !ioOption.state.testFlag(QStyle::State_Enabled));
}

bool changesTextColor(const QEvent& inEvent)
{
    const QEvent::Type type = inEvent.type();
    return type == QEvent::Polish || type == QEvent::StyleChange || type == QEvent::EnabledChange;
}

} // namespace TextFieldLook
