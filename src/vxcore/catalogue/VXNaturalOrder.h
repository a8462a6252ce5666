#pragma once

#include <vxcore/VXCoreExport.h>

#include <QCollator>
#include <QStringList>

/// A collator for the default locale that ignores case and orders runs of digits by their value: "a2" before "A10".
VXCORE_EXPORT QCollator VXNaturalCollator();

/// That order as a less-than, for any thread. To sort a long list, prefer the collator's sort keys.
VXCORE_EXPORT bool NaturalStringCaseInsensitiveCompareLessThan(const QString& inLeft, const QString& inRight);

/// Sorts the list in that order, or with inCase Qt::CaseSensitive, with lower case after upper.
VXCORE_EXPORT void NaturalStringSort(QStringList& ioList, Qt::CaseSensitivity inCase = Qt::CaseInsensitive);
