#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <memory>

class VXCoreStackPresetSettingModel;

/// "Update Preset": asks whether an existing preset should take over the current settings, and which of them. The
/// user's choice goes into the caller's settings model as it is made; the dialog only answers whether the user
/// confirmed, and the host then updates the preset. Update stays refused while no setting is chosen.
class VXWIDGETS_EXPORT VeskNDUpdatePresetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskNDUpdatePresetDialog(QWidget* inParent = nullptr);
    ~VeskNDUpdatePresetDialog() override;

    /// Names the preset in the question; an empty name leaves the question as it is.
    void setPresetName(const QString& inName);
    void setPresetSettingModel(VXCoreStackPresetSettingModel* inModel);
    /// Shows the settings and their buttons only for a model. True when the user confirmed.
    bool run(VXCoreStackPresetSettingModel* inModel);
    bool run();

public Q_SLOTS:
    /// Closes only once the choice passes isValidResult().
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* inEvent) override;
    bool isValidResult();

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
