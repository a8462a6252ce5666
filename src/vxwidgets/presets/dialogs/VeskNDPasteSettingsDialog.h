#pragma once

#include <vxwidgets/presets/dialogs/VeskNDSettingsDialog.h>

#include <memory>

class QTreeWidget;

/// "Apply Settings": lets the user choose which of the copied settings are pasted onto the current photo. The choice
/// goes into the caller's settings model as it is made; the dialog only answers whether the user confirmed. Apply
/// stays refused while no setting is chosen.
///
/// Its settings and their buttons stay in view also when it runs without a model.
class VXWIDGETS_EXPORT VeskNDPasteSettingsDialog : public VeskNDSettingsDialog
{
    Q_OBJECT

public:
    explicit VeskNDPasteSettingsDialog(QWidget* inParent = nullptr);
    ~VeskNDPasteSettingsDialog() override;

    /// The tree of the settings, for a host that adjusts it.
    QTreeWidget* treeWidget() const;

protected:
    bool isValidResult() override;

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
