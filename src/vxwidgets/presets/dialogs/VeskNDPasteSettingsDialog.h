#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <memory>

class QTreeWidget;
class VXCoreStackPresetSettingModel;

/// "Apply Settings": lets the user choose which of the copied settings are pasted onto the current photo. The choice
/// goes into the caller's settings model as it is made; the dialog only answers whether the user confirmed. Apply
/// stays refused while no setting is chosen.
class VXWIDGETS_EXPORT VeskNDPasteSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskNDPasteSettingsDialog(QWidget* inParent = nullptr);
    ~VeskNDPasteSettingsDialog() override;

    void setPresetSettingModel(VXCoreStackPresetSettingModel* inModel);
    /// True when the user confirmed.
    bool run(VXCoreStackPresetSettingModel* inModel);
    bool run();

    /// The tree of the settings, for a host that adjusts it.
    QTreeWidget* treeWidget() const;

public Q_SLOTS:
    /// Closes only once the choice passes isValidResult().
    void accept() override;
    void reject() override;

protected:
    bool isValidResult();

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
