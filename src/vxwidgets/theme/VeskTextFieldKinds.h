#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The looks of a field that takes text. The line edits and the text edits re-export these names.
namespace VeskTextFieldKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

enum BorderStyle { BorderNone, BorderHighlight, BorderStandard };
Q_ENUM_NS(BorderStyle)

} // namespace VeskTextFieldKinds
