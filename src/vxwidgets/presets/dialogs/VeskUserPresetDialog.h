#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QRegularExpressionValidator>

#include <memory>

class VXPreset;
class VXPresetManager;

/// Creates a user preset ("New Preset") or edits one ("Edit Preset") among the presets that the user keeps as files:
/// its name, category, creator and description. The caller owns the preset and the manager; the dialog fills the
/// preset and saves it through the manager itself, and writes into the preset only once the save goes ahead. A
/// category can be made on the spot with "Add New Category...".
///
/// Unlike QDialog's, its result is 0 once the preset is saved, and 1 when the user turns away in any way.
class VXWIDGETS_EXPORT VeskUserPresetDialog : public QDialog
{
    Q_OBJECT

public:
    /// With a category, the fields start from the preset and that category is chosen; without one they start empty.
    VeskUserPresetDialog(QWidget* inParent, VXPreset* inPreset, VXPresetManager* inManager, QString inCategory,
                         bool inEdit);
    ~VeskUserPresetDialog() override;

    /// What the fields held at the last Create or Save.
    QString presetName() const { return mPresetName; }
    QString categoryName() const { return mCategoryName; }

public Q_SLOTS:
    /// Ends the dialog with 1, as Cancel and Escape do, also when it is closed from its title bar.
    void reject() override;

protected Q_SLOTS:
    void returnKeyPressedSlot();
    void createButtonClickedSlot(bool inChecked);
    void openPresetFolderButtonClickedSlot(bool inChecked);
    void cancelButtonClickedSlot(bool inChecked);
    void categoryChangedSlot(int inCategoryIndex);

protected:
    void keyPressEvent(QKeyEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    struct Form;

    void fillCategories();
    void selectCategory(QString inName);
    void createCategory(const QString& inName);

    std::unique_ptr<Form> mForm;
    int mCategoryIndex = -1;
    int mAddNewCategoryIndex = -1;
    QString mPresetName;
    QString mCategoryName;
    VXPreset* mPreset;
    VXPresetManager* mPresetManager;
    QRegularExpressionValidator mNameValidator;
    bool mEdit;
    QString mInitialCategory;
};
