#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The looks of a combo box. VeskComboBoxBase re-exports these names.
namespace VeskComboBoxKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

enum BackgroundStyle {
    BackgroundStyleNone, ///< No face, and no room kept for its rounded ends.
    BackgroundStyleStandard,
    BackgroundTransparent, ///< Laid out like the standard face, which stays unseen.
};
Q_ENUM_NS(BackgroundStyle)

} // namespace VeskComboBoxKinds
