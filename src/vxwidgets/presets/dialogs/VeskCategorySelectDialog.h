#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <functional>
#include <memory>

/// How VeskCategorySelectDialog reaches the categories. All three are required.
struct VeskCategorySelectDialogCallbacks
{
    /// Whether a category of that name exists.
    std::function<bool(const QString&)> categoryExistsFunc;
    /// Creates the category of that name, or overwrites it.
    std::function<void(const QString&)> createCategoryFunc;
    /// The categories' names, in the order in which they are offered.
    std::function<QStringList()> getCategoriesFunc;
};

/// Lets the user choose the category that imported presets go into, or make a new one with "Add New Category...".
/// It knows the categories only through the caller's callbacks. OK does nothing, silently, until a category is
/// chosen; on Accepted the caller reads category().
class VXWIDGETS_EXPORT VeskCategorySelectDialog : public QDialog
{
    Q_OBJECT

public:
    VeskCategorySelectDialog(QWidget* inParent, const VeskCategorySelectDialogCallbacks& inCallbacks);
    ~VeskCategorySelectDialog() override;

    /// The chosen category; empty while one of the fixed entries is shown.
    QString category() const;

protected Q_SLOTS:
    void categoryChangedSlot(int inIndex);
    void onAccept();

private:
    struct Form;

    void fillCategories();
    void createCategory(const QString& inName);
    bool isPlaceholder(const QString& inText) const;

    std::unique_ptr<Form> mForm;
    int mLastIndex = 0;
    int mAddNewIndex = -1;
    VeskCategorySelectDialogCallbacks mCallbacks;
};
