/*
 * Offers category names in a combo box that starts with fixed rows: a hint, the entry that makes a
 * category, and a separator. Choosing that entry opens a name prompt from categoryChangedSlot(),
 * which creates the category through the callbacks, refills the list and selects the new name.
 * mLastIndex is the row to return to when the prompt is cancelled. OK and category() tell real
 * categories from the fixed rows by their text.
 */
#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>

#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskCategoryFieldForm_p.h>
#include <vxwidgets/presets/dialogs/VeskPresetComboBox.h>

#include <vxcore/platform/VXQtSignalBlocker.h>

#include <QStandardItemModel>

namespace {

// Row numbers in the combo box. With the categories Portrait and Street, Portrait is row 3 and
// Street row 4.
enum FixedEntry { SelectBelowEntry, AddNewEntry, SeparatorEntry, FirstCategoryEntry };

} // namespace

struct VeskCategorySelectDialog::Form : VeskCategoryFieldForm<VeskPresetComboBox>
{
};

VeskCategorySelectDialog::VeskCategorySelectDialog(QWidget* inParent,
                                                   const VeskCategorySelectDialogCallbacks& inCallbacks)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , mForm(std::make_unique<Form>())
    , mCallbacks(inCallbacks)
{
    mForm->setupUi(this, "VeskCategorySelectDialog", {400, 84}, tr("Select Category For Imported Presets"), 382);
    connect(mForm->mButtonBox, &QDialogButtonBox::accepted, this, &VeskCategorySelectDialog::onAccept);
    connect(mForm->mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mForm->mCategory, &QComboBox::currentIndexChanged, this, &VeskCategorySelectDialog::categoryChangedSlot);
    fillCategories();
}

VeskCategorySelectDialog::~VeskCategorySelectDialog()
{
    // The combo box is a child widget that outlives this class's members, so no late index change
    // may reach categoryChangedSlot().
    disconnect(mForm->mCategory, nullptr, this, nullptr);
}

QString VeskCategorySelectDialog::category() const
{
    const QString text = mForm->mCategory->currentText();
    return isPlaceholder(text) ? QString() : text;
}

void VeskCategorySelectDialog::categoryChangedSlot(int inIndex)
{
    if (inIndex != mAddNewIndex) {
        mLastIndex = inIndex;
        return;
    }
    VeskCategoryCreateDialog create(this);
    const bool accepted = create.exec() == QDialog::Accepted;
    const QString name = create.newCategory();
    if (!accepted || name.isEmpty()) {
        // This enters the slot again, but the inner call merely stores the same row.
        mForm->mCategory->setCurrentIndex(mLastIndex);
        return;
    }
    createCategory(name);
    fillCategories();
    const int found = mForm->mCategory->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText() gives -1 when the name was not created, and 1 when it equals the entry that makes
    // a category; selecting row 1 would open the prompt again. In such cases the hint stays
    // selected.
    if (found >= FirstCategoryEntry) {
        mForm->mCategory->setCurrentIndex(found);
        mLastIndex = found;
    }
}

void VeskCategorySelectDialog::onAccept()
{
    const QString text = mForm->mCategory->currentText();
    if (!text.isEmpty() && !isPlaceholder(text))
        accept();
}

void VeskCategorySelectDialog::fillCategories()
{
    VeskPresetComboBox* combo = mForm->mCategory;
    // clear() and the first addItem() move the current index; without the blocker they would run
    // categoryChangedSlot() and overwrite mLastIndex.
    const VXQtSignalBlocker blocker(combo);
    QStringList names = mCallbacks.getCategoriesFunc();
    names.removeOne(tr("Recently Used"));

    combo->clear();
    combo->addItem(tr("Select a Category Below"));
    if (auto* model = qobject_cast<QStandardItemModel*>(combo->model())) {
        // The hint cannot be picked from the list, though setCurrentIndex() can still show it.
        QStandardItem* item = model->item(SelectBelowEntry);
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable));
    }
    combo->addItem(tr("Add New Category..."));
    combo->insertSeparator(SeparatorEntry);
    mAddNewIndex = AddNewEntry;
    // The hint is shown after a refill, yet cancelling the name prompt then goes to the first
    // category, row 3. Without categories mLastIndex keeps its value.
    if (!names.isEmpty())
        mLastIndex = FirstCategoryEntry;
    combo->addItems(names);
    combo->setCurrentIndex(SelectBelowEntry);
}

void VeskCategorySelectDialog::createCategory(const QString& inName)
{
    // After No nothing is created, but the caller still refills the list and selects the existing
    // category of that name.
    if (mCallbacks.categoryExistsFunc(inName)
        && VeskMessageBox::question(this, tr("Create Category"), tr("The category already exists. Overwrite it?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::No)
        return;
    mCallbacks.createCategoryFunc(inName);
}

bool VeskCategorySelectDialog::isPlaceholder(const QString& inText) const
{
    return inText == tr("Add New Category...") || inText == tr("Select a Category Below");
}
