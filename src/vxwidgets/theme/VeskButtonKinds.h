#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The looks of a push button. VeskButton re-exports these names; they live here because the style paints by them.
namespace VeskButtonKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

/// One visual style in the low bits, combined with one cap flag that says which ends of the button are rounded.
enum ButtonStyleFlag : quint32 {
    NormalStyle = 0x01,
    TextOnlyStyle = 0x02,
    AccentStyle = 0x04,
    LinkButtonStyle = 0x08,
    TabButtonStyle = 0x10,
    TransparentTabButtonStyle = 0x20,
    SegmentedButtonStyle = 0x40,
    VisualStyleMask = 0x7F,

    LeftAndRightCap = 0x10000000, ///< A button that stands alone.
    LeftCap = 0x20000000,         ///< The first of a row.
    RightCap = 0x40000000,        ///< The last of a row.
    NoCap = 0x80000000,           ///< Inside a row.
    CapStyleMask = 0xF0000000,

    LeftAndRightCapButtonStyle = LeftAndRightCap | NormalStyle,
    LeftCapButtonStyle = LeftCap | NormalStyle,
    RightCapButtonStyle = RightCap | NormalStyle,
    NoCapButtonStyle = NoCap | NormalStyle,

    LeftAndRightCapButtonAccentStyle = LeftAndRightCap | AccentStyle,
    LeftCapButtonAccentStyle = LeftCap | AccentStyle,
    RightCapButtonAccentStyle = RightCap | AccentStyle,
    NoCapButtonAccentStyle = NoCap | AccentStyle,

    LeftAndRightCapTabButtonStyle = LeftAndRightCap | TabButtonStyle,
    LeftCapTabButtonStyle = LeftCap | TabButtonStyle,
    RightCapTabButtonStyle = RightCap | TabButtonStyle,
    NoCapTabButtonStyle = NoCap | TabButtonStyle,

    LeftAndRightCapTransparentTabButtonStyle = LeftAndRightCap | TransparentTabButtonStyle,
    LeftCapTransparentTabButtonStyle = LeftCap | TransparentTabButtonStyle,
    RightCapTransparentTabButtonStyle = RightCap | TransparentTabButtonStyle,
    NoCapTransparentTabButtonStyle = NoCap | TransparentTabButtonStyle,

    LeftAndRightCapSegmentedButtonStyle = LeftAndRightCap | SegmentedButtonStyle,
    LeftCapSegmentedButtonStyle = LeftCap | SegmentedButtonStyle,
    RightCapSegmentedButtonStyle = RightCap | SegmentedButtonStyle,
    NoCapSegmentedButtonStyle = NoCap | SegmentedButtonStyle,
};
Q_DECLARE_FLAGS(ButtonStyle, ButtonStyleFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ButtonStyle)
Q_FLAG_NS(ButtonStyle)

constexpr ButtonStyleFlag visualStyle(ButtonStyle inStyle)
{
    return ButtonStyleFlag((inStyle & VisualStyleMask).toInt());
}

constexpr ButtonStyleFlag capStyle(ButtonStyle inStyle)
{
    return ButtonStyleFlag((inStyle & CapStyleMask).toInt());
}

} // namespace VeskButtonKinds
