#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// Checks a finished GPS coordinate, as typed into a metadata field. It is not a QValidator, because it cannot
/// tell a half-typed coordinate from a wrong one.
class VXWIDGETS_EXPORT VeskGPSValidator : public QObject
{
    Q_OBJECT

public:
    VeskGPSValidator() = default;

    bool validate(const QString& inText) const;
};
