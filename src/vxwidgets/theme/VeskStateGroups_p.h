#pragma once

#include <vxwidgets/theme/VeskPalette.h>

#include <QStyleOption>

/// From the state of a control to the palette group that it is painted in.
namespace VeskStateGroups {

constexpr QStyle::State kOnOrHovered = QStyle::State_On | QStyle::State_MouseOver;
constexpr QStyle::State kHoveredOrPressed = QStyle::State_MouseOver | QStyle::State_Sunken;
constexpr QStyle::State kSelectedOrPressed = QStyle::State_Selected | QStyle::State_Sunken;

constexpr VeskPalette::PaletteGroup groupIf(QStyle::State inState, bool inHighlighted)
{
    if (!inState.testFlag(QStyle::State_Enabled))
        return VeskPalette::Disabled;
    return inHighlighted ? VeskPalette::Highlighted : VeskPalette::Normal;
}

/// An enabled control is highlighted by any one of inHighlighting.
inline VeskPalette::PaletteGroup groupOf(const QStyleOption* inOption, QStyle::State inHighlighting = {})
{
    return groupIf(inOption->state, inOption->state.testAnyFlags(inHighlighting));
}

constexpr VeskPalette::PaletteGroup groupOf(QPalette::ColorGroup inGroup)
{
    return inGroup == QPalette::Active || inGroup == QPalette::Inactive ? VeskPalette::Normal : VeskPalette::Disabled;
}

/// The role that a widget has chosen, if it has.
constexpr VeskPalette::PaletteRole roleOr(VeskPalette::PaletteRole inChosen, VeskPalette::PaletteRole inDefault)
{
    return inChosen == VeskPalette::DefaultRole ? inDefault : inChosen;
}

} // namespace VeskStateGroups
