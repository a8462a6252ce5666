#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/catalogue/VXExploreKey.h>

#include <QDialog>

#include <memory>
#include <string>

class IVXNDServiceQItemModel;
class VXCoreStackPresetSettingModel;

/// "Save Preset": the user names a new preset, picks its category from the host's category model (or makes one with
/// "Add New Category...") and chooses which settings it stores. The dialog only reads the preset service; the host
/// saves the preset with what it returns: the trimmed name, the category, the uuid of an existing preset of that name
/// that the user agreed to overwrite, and the settings choice, which is already in the host's settings model.
class VXWIDGETS_EXPORT VeskNDSavePresetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskNDSavePresetDialog(QWidget* inParent = nullptr);
    ~VeskNDSavePresetDialog() override;

    /// The dialog takes the model and deletes it with itself. Until then the category button has no menu.
    void setCategoryModel(IVXNDServiceQItemModel* inModel);
    /// Chooses the category with that key, when the preset service has it.
    void setCategoryKey(const VXExploreKey& inKey);
    void setPresetSettingModel(VXCoreStackPresetSettingModel* inModel);
    /// Shows the settings and their buttons only for a model. True when the user saved.
    bool run(VXCoreStackPresetSettingModel* inModel);
    bool run();

    QString getPresetName() const;
    /// The preset that the save is to overwrite; empty for a new one.
    std::string getPresetUuid() const { return mPresetUuid; }
    std::string getCategoryUuid() const;
    VXExploreKey getCategoryKey() const;

public Q_SLOTS:
    /// Closes only once the name, the category and the settings pass, and an existing preset may be overwritten.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    struct Form;

    void createNewCategory();
    bool doesPresetExist();
    bool isValidPresetName() const;
    bool isValidResult();

    std::unique_ptr<Form> mForm;
    std::string mPresetUuid;
};
