#pragma once

#include <vxwidgets/presets/dialogs/VeskNDSettingsDialog.h>

#include <vxcore/catalogue/VXExploreKey.h>

#include <memory>
#include <string>

class IVXNDServiceQItemModel;

/// "Save Preset": the user names a new preset, picks its category from the host's category model (or makes one with
/// "Add New Category...") and chooses which settings it stores. The dialog only reads the preset service; the host
/// saves the preset with what it returns: the trimmed name, the category, the uuid of an existing preset of that name
/// that the user agreed to overwrite, and the settings choice, which is already in the host's settings model.
///
/// run(model) shows the settings and their buttons for a model. Without a settings model call run(nullptr), which
/// hides them and asks nothing of them; run() leaves the form as it is, with the settings pane and its buttons shown
/// but empty.
class VXWIDGETS_EXPORT VeskNDSavePresetDialog : public VeskNDSettingsDialog
{
    Q_OBJECT

public:
    explicit VeskNDSavePresetDialog(QWidget* inParent = nullptr);
    ~VeskNDSavePresetDialog() override;

    /// The dialog takes the model and deletes it with itself. Until then the category button has no menu.
    void setCategoryModel(IVXNDServiceQItemModel* inModel);
    /// Chooses the category with that key, when the preset service has it.
    void setCategoryKey(const VXExploreKey& inKey);

    QString getPresetName() const;
    /// The preset that the save is to overwrite; empty for a new one.
    std::string getPresetUuid() const { return mPresetUuid; }
    std::string getCategoryUuid() const;
    VXExploreKey getCategoryKey() const;

private:
    struct Form;

    void createNewCategory();
    bool doesPresetExist();
    bool isValidPresetName() const;
    /// The settings, the name and the category pass, and an existing preset of the name may be overwritten.
    bool isValidResult() override;

    std::unique_ptr<Form> mForm;
    std::string mPresetUuid;
};
