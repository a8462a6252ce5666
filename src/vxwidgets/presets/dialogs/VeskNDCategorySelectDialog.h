#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <memory>
#include <string>

class IVXNDServiceQItemModel;

/// "Import Preset": the user picks the category of the host's category model that an imported preset goes into, or
/// makes one with "Add New Category...". OK does nothing, silently, until a category with a uuid is chosen; after
/// Accepted the host reads categoryName() and categoryUUID().
class VXWIDGETS_EXPORT VeskNDCategorySelectDialog : public QDialog
{
    Q_OBJECT

public:
    /// The dialog takes the model and deletes it with itself, whatever parent it had.
    VeskNDCategorySelectDialog(IVXNDServiceQItemModel* inModel, QWidget* inParent = nullptr);
    ~VeskNDCategorySelectDialog() override;

    /// Both empty before a choice.
    QString categoryName() const;
    std::string categoryUUID() const;

protected Q_SLOTS:
    void onAccept();

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
