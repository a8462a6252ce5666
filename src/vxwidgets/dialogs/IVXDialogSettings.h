#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class QDialog;

/// Implemented by the host, which keeps a dialog's settings, such as its geometry, wherever it keeps its own. A dialog
/// restores them when it is made and saves them when it goes.
class VXWIDGETS_EXPORT IVXDialogSettings
{
public:
    IVXDialogSettings() = default;
    IVXDialogSettings(const IVXDialogSettings&) = default;
    IVXDialogSettings& operator=(const IVXDialogSettings&) = default;
    virtual ~IVXDialogSettings() = default;

    virtual void restoreDialogSettings(QDialog* inDialog) = 0;
    virtual void saveDialogSettings(QDialog* inDialog) = 0;
};
