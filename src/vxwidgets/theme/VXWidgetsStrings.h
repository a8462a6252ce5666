#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QCollator>
#include <QStringList>
#include <QStyle>

/// The order of every list that people read: by the default locale, without regard to case, and
/// with runs of digits compared by value, so that "Item2" comes before "item10".
VXWIDGETS_EXPORT QCollator VXWidgetsNaturalCollator();

/// Sorts by VXWidgetsNaturalCollator(); strings that compare equal keep their order.
VXWIDGETS_EXPORT void VXWidgetsSortStringList(QList<QString>& ioList);

/// The whole text of a file or resource, or an empty string if it can't be read.
VXWIDGETS_EXPORT QString VXWidgetsGetString(const QString& inPath);

/// Makes outside text safe for a tool tip, which guesses whether its text is markup.
VXWIDGETS_EXPORT QString VXWidgetsPlainToolTip(const QString& inText);

/// The names of the state's flags, as in "State_Enabled,State_HasFocus", for diagnostics.
VXWIDGETS_EXPORT QString VXWidgetsDumpStyleState(QStyle::State inState);
