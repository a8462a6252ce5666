#pragma once

#include <vxwidgets/presets/dialogs/VeskNDSettingsDialog.h>

#include <memory>

/// "Update Preset": asks whether an existing preset should take over the current settings, and which of them. The
/// user's choice goes into the caller's settings model as it is made; the dialog only answers whether the user
/// confirmed, and the host then updates the preset. Update stays refused while no setting is chosen.
///
/// Its run() shows the settings and their buttons only for a model.
class VXWIDGETS_EXPORT VeskNDUpdatePresetDialog : public VeskNDSettingsDialog
{
    Q_OBJECT

public:
    explicit VeskNDUpdatePresetDialog(QWidget* inParent = nullptr);
    ~VeskNDUpdatePresetDialog() override;

    /// Names the preset in the question; an empty name leaves the question as it is.
    void setPresetName(const QString& inName);

protected:
    bool isValidResult() override;

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
