/*
 * Runs the category choice behind a tool button. The menu's two activated signals lead either to
 * the name prompt or to a row of the model, and both paths end in setCategory(). The choice is
 * stored only in the button's dynamic properties, from which categoryName() and categoryUuid()
 * read it back. setModel() has to be called before the user can choose, because it also attaches
 * the menu to the button.
 */
#include <vxwidgets/presets/dialogs/VeskNDCategoryChooser_p.h>

#include <vxwidgets/controls/choices/VeskModelMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/IVXNDServiceQItemModel.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/presets/VXNDServiceMsg.h>

#include <QCoreApplication>
#include <QDialog>

// inContext is kept as a pointer, so the string must outlive the chooser, as a literal does.
VeskNDCategoryChooser::VeskNDCategoryChooser(QDialog* inDialog, VeskToolButton* inButton, const char* inContext)
    : QObject(inDialog)
    , mDialog(inDialog)
    , mButton(inButton)
    , mContext(inContext)
    , mMenu(new VeskModelMenu(inDialog))
{
    mMenu->setPrepopulateMenu([this](QMenu* ioMenu) {
        ioMenu->addAction(text("Add New Category..."));
        return true;
    });
    connect(mMenu, qOverload<int>(&VeskModelMenu::activated), this, &VeskNDCategoryChooser::onMenuEntry);
    connect(mMenu, qOverload<const QModelIndex&>(&VeskModelMenu::activated), this,
            &VeskNDCategoryChooser::setCategoryFromIndex);
}

void VeskNDCategoryChooser::setModel(IVXNDServiceQItemModel* inModel)
{
    mModel = inModel;
    mMenu->setModel(inModel, true);
    mButton->setMenu(mMenu);
}

void VeskNDCategoryChooser::setCategory(const QString& inName, const QString& inUuid)
{
    mButton->setText(inName);
    mButton->setProperty(kNameProperty, inName);
    mButton->setProperty(kUuidProperty, inUuid);
}

QString VeskNDCategoryChooser::categoryName() const
{
    return mButton->property(kNameProperty).toString();
}

std::string VeskNDCategoryChooser::categoryUuid() const
{
    const QVariant uuid = mButton->property(kUuidProperty);
    // The property is invalid until setCategory() has run; the choice then counts as empty.
    return uuid.isValid() ? QStringToNdServiceUuid(uuid.toString()) : std::string();
}

void VeskNDCategoryChooser::onMenuEntry(int inIndex)
{
    const QList<QAction*> entries = mMenu->actions();
    if (inIndex < 0 || inIndex >= entries.size())
        return;
    // The index is a position among the menu's actions, so the text decides whether it is the
    // entry that makes a category.
    if (entries[inIndex]->text().startsWith(text("Add New Category..."), Qt::CaseSensitive))
        createNewCategory();
}

void VeskNDCategoryChooser::setCategoryFromIndex(const QModelIndex& inIndex)
{
    // An invalid index has no model and gives an empty name, which clears the earlier choice.
    const QString name = inIndex.model() ? inIndex.data(Qt::DisplayRole).toString() : QString();
    const std::string uuid = mModel ? mModel->categoryUuid(inIndex) : std::string();
    setCategory(name, QString::fromStdString(uuid));
}

void VeskNDCategoryChooser::createNewCategory()
{
    VeskCategoryCreateDialog create(mDialog);
    const bool accepted = create.exec() == QDialog::Accepted;
    // Trimmed before the checks, so "  Travel " is looked up and created as "Travel", and blanks
    // alone are refused as empty.
    const QString name = create.newCategory().trimmed();
    if (!accepted)
        return;
    const auto refuse = [this, &name](const char* inText) {
        VeskMessageBox::critical(mDialog, text("Create Category"), text(inText).arg(name), QMessageBox::Ok,
                                 QMessageBox::NoButton);
    };
    if (name.isEmpty()) {
        refuse(QT_TRANSLATE_NOOP("VeskNDSavePresetDialog", "The category name '%1' is not valid."));
        return;
    }
    if (VXNDModelAdapter::isFavoriteCategory(name)) {
        refuse(QT_TRANSLATE_NOOP("VeskNDSavePresetDialog", "The category name '%1' is reserved."));
        return;
    }
    if (!mModel)
        return;
    // The empty index stands for the top level, where the category is also created; the same name
    // deeper in the tree is no obstacle.
    if (mModel->findCategory({}, name).isValid()) {
        refuse(QT_TRANSLATE_NOOP("VeskNDSavePresetDialog", "The category name '%1' already exists."));
        return;
    }
    const VXExploreKey key = mModel->createCategory({}, name);
    // When creation fails, the earlier choice stays on the button.
    if (key.isValid())
        setCategory(name, QString::fromStdString(key.value()));
}

QString VeskNDCategoryChooser::text(const char* inText) const
{
    return QCoreApplication::translate(mContext, inText);
}
