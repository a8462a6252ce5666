#pragma once

#include <vxwidgets/presets/dialogs/IVXNDServiceQItemModel.h>

#include <QPointer>

#include <string>

class QDialog;
class VeskModelMenu;
class VeskToolButton;

/// The category choice of the save and import dialogs: a tool button whose menu lists the host's category model under
/// an entry "Add New Category...". The choice lives on the button: its text, and its properties "name" and "uuid".
/// Messages are translated in the dialog's own context.
class VeskNDCategoryChooser : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kNameProperty = "name";
    static constexpr const char* kUuidProperty = "uuid";

    /// The menu is the dialog's child.
    VeskNDCategoryChooser(QDialog* inDialog, VeskToolButton* inButton, const char* inContext);

    /// Shows the model, sorted, in the menu, which then owns it with the dialog.
    void setModel(IVXNDServiceQItemModel* inModel);
    IVXNDServiceQItemModel* model() const { return mModel; }
    VeskModelMenu* menu() const { return mMenu; }

    void setCategory(const QString& inName, const QString& inUuid);
    /// Empty before a choice.
    QString categoryName() const;
    std::string categoryUuid() const;

private:
    void onMenuEntry(int inIndex);
    void setCategoryFromIndex(const QModelIndex& inIndex);
    void createNewCategory();
    QString text(const char* inText) const;

    QDialog* mDialog;
    VeskToolButton* mButton;
    const char* mContext;
    VeskModelMenu* mMenu;
    QPointer<IVXNDServiceQItemModel> mModel;
};
