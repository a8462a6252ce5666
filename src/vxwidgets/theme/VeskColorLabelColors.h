#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QColor>
#include <QMap>

/// The colours of the photo colour labels, by name: "Red", "Yellow", "Green", "Blue", "Purple" and "None". They are the
/// same in every theme, since people sort photos by them.
namespace VeskColorLabelColors {

VXWIDGETS_EXPORT const QMap<QString, QColor>& checkedColors();
VXWIDGETS_EXPORT const QMap<QString, QColor>& disabledColors();
VXWIDGETS_EXPORT const QMap<QString, QColor>& uncheckedColors();

} // namespace VeskColorLabelColors
