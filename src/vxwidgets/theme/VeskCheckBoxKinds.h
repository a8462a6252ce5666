#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The looks of a check box. VeskCheckBoxBase re-exports these names.
namespace VeskCheckBoxKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

enum PresentationMode { CheckboxMode, SwitchMode };
Q_ENUM_NS(PresentationMode)

} // namespace VeskCheckBoxKinds
