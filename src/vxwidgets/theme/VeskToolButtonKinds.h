#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The looks of a tool button. VeskToolButton re-exports these names.
namespace VeskToolButtonKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

/// How the icon and text show the button's state.
enum ButtonStyle {
    IconStyle,
    IconOnOffStyle,
    IconGroupModuleStyle,
    IconGroupSingleStyle,
    IconGroupTopStyle,
    IconGroupMiddleStyle,
    IconGroupBottomStyle,
};
Q_ENUM_NS(ButtonStyle)

/// Which control's face the button borrows.
enum BackgroundStyle {
    BackgroundStyleToolButton,
    BackgroundStyleButton,
    BackgroundStyleAccentButton,
    BackgroundStyleAlternateButton,
    BackgroundStyleComboBoxNone,
    BackgroundStyleComboBoxStandard,
    BackgroundStyleTobButton,
    BackgroundStyleCardButton,
};
Q_ENUM_NS(BackgroundStyle)

} // namespace VeskToolButtonKinds
