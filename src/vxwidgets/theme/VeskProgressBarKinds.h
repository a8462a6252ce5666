#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The shapes of a progress indicator. VeskProgressBar re-exports these names.
namespace VeskProgressBarKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

enum Mode { ProgressBarMode, SpinnerMode, SmallSpinnerMode };
Q_ENUM_NS(Mode)

} // namespace VeskProgressBarKinds
