/*
 * Edits a preset's name, category, creator and description and saves them through the preset
 * manager. The constructor builds the form, connects its signals, fills the category list and,
 * given a category, loads the fields. createButtonClickedSlot() checks the input, asks before
 * overwriting, saves a copy and only then writes back to the caller's preset. The first row of the
 * category list is a command, so categoryChangedSlot() keeps mCategoryIndex as the last real
 * choice to return to.
 */
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>

#include <vxwidgets/controls/text/VeskPlainTextEdit.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskPresetComboBox.h>
#include <vxwidgets/theme/Forms_p.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxcore/presets/VXPresetManager.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QLatin1StringView kFavorites("Favorites");

QString text(const VXString& inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString.toCFString());
}

QFormLayout* formIn(QWidget* ioWidget, const char* inName, int inBottomMargin)
{
    auto* form = new QFormLayout(ioWidget);
    form->setObjectName(QLatin1String(inName));
    form->setFormAlignment(Qt::AlignRight | Qt::AlignTop);
    QMargins margins = form->contentsMargins();
    margins.setTop(0);
    margins.setBottom(inBottomMargin);
    form->setContentsMargins(margins);
    return form;
}

} // namespace

struct VeskUserPresetDialog::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget1 = nullptr;
    QLabel* label = nullptr;
    QLineEdit* mPresetName = nullptr;
    QLabel* label_2 = nullptr;
    VeskPresetComboBox* mCategory = nullptr;
    QFrame* line = nullptr;
    QWidget* widget2 = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* mAuthor = nullptr;
    QLabel* label_4 = nullptr;
    VeskPlainTextEdit* mDescription = nullptr;
    QWidget* widget3 = nullptr;
    QPushButton* mOpenPresetsFolder = nullptr;
    QDialogButtonBox* mButtonBox = nullptr;

    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskUserPresetDialog");
        // Only a starting size: SetFixedSize on the layout below makes the dialog follow the
        // layout's size hint.
        ioDialog->resize(511, 369);
        ioDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        ioDialog->setSizeGripEnabled(false);
        // clang-format off
        Column{name("verticalLayout"), store(verticalLayout),
            make(widget1, "widget1"),
            make(line, "line"),
            make(widget2, "widget2"),
            make(widget3, "widget3").containing(
                Row{name("horizontalLayout"), margins(0),
                    make(mOpenPresetsFolder, "mOpenPresetsFolder", tr("Open Presets Folder")),
                    spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                    make(mButtonBox, "mButtonBox"),
                }),
        }.attachTo(ioDialog);
        // clang-format on
        verticalLayout->setSizeConstraint(QLayout::SetFixedSize);

        // The forms' rows are built here, since Forms has no form layout of its own.
        make(label, "label", tr("Preset Name"));
        make(mPresetName, "mPresetName");
        make(label_2, "label_2", tr("Category"));
        make(mCategory, "mCategory");
        make(label_3, "label_3", tr("Creator"));
        make(mAuthor, "mAuthor");
        make(label_4, "label_4", tr("Description"));
        make(mDescription, "mDescription");
        QFormLayout* names = formIn(widget1, "formLayout", 4);
        names->addRow(label, mPresetName);
        names->addRow(label_2, mCategory);
        QFormLayout* about = formIn(widget2, "formLayout_2", 0);
        about->addRow(label_3, mAuthor);
        about->addRow(label_4, mDescription);

        for (QWidget* widget : {widget1, widget2, widget3})
            widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mPresetName->setMinimumWidth(375);
        mCategory->setMinimumWidth(382);
        mAuthor->setMinimumWidth(375);
        mDescription->setMinimumWidth(375);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // Buttons in a dialog are auto-default in Qt, so without this, Return in a line edit could
        // open the folder.
        mOpenPresetsFolder->setAutoDefault(false);
        mButtonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }
};

VeskUserPresetDialog::VeskUserPresetDialog(QWidget* inParent, VXPreset* inPreset, VXPresetManager* inManager,
                                           QString inCategory, bool inEdit)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , mForm(std::make_unique<Form>())
    , mPreset(inPreset)
    , mPresetManager(inManager)
    , mEdit(inEdit)
    , mInitialCategory(std::move(inCategory))
{
    mForm->setupUi(this);
    setModal(true);
    setWindowTitle(mEdit ? tr("Edit Preset") : tr("New Preset"));
    QPushButton* ok = mForm->mButtonBox->button(QDialogButtonBox::Ok);
    ok->setText(mEdit ? tr("Save") : tr("Create"));

    // Names become file names, so they take none of the characters that a path reserves.
    mNameValidator.setRegularExpression(QRegularExpression(QStringLiteral(R"([^\/\?\\\:\*\|\<\>"]*)")));
    // Applied while the user types: "Warm 2" goes in as it is, while the slash of "B/W" is
    // refused.
    mForm->mPresetName->setValidator(&mNameValidator);

    using Dialog = VeskUserPresetDialog;
    connect(mForm->mDescription, &VeskPlainTextEdit::returnKeyPressedSignal, this, &Dialog::returnKeyPressedSlot);
    // The box's accepted() is left unconnected, so the dialog stays open until the slot has saved.
    connect(ok, &QAbstractButton::clicked, this, &Dialog::createButtonClickedSlot);
    connect(mForm->mOpenPresetsFolder, &QAbstractButton::clicked, this, &Dialog::openPresetFolderButtonClickedSlot);
    connect(mForm->mButtonBox->button(QDialogButtonBox::Cancel), &QAbstractButton::clicked, this,
            &Dialog::cancelButtonClickedSlot);
    connect(mForm->mCategory, &QComboBox::currentIndexChanged, this, &Dialog::categoryChangedSlot);

    fillCategories();
    if (!mInitialCategory.isEmpty()) {
        if (mPreset) {
            mForm->mPresetName->setText(text(mPreset->name()));
            mForm->mAuthor->setText(text(mPreset->author()));
            mForm->mDescription->setPlainText(text(mPreset->description()));
        }
        selectCategory(mInitialCategory);
    }
}

// Child widgets go in QWidget's destructor, which runs after the members are destroyed.
VeskUserPresetDialog::~VeskUserPresetDialog()
{
    // The line edit must not outlive its validator, which is a member.
    mForm->mPresetName->setValidator(nullptr);
}

// QDialog's own reject() would end with 0, which means saved here. As 1 equals QDialog::Accepted,
// Qt emits accepted() when the user turns away and rejected() after a save, so the number tells
// the outcome and not those signals.
void VeskUserPresetDialog::reject()
{
    done(1);
}

void VeskUserPresetDialog::returnKeyPressedSlot()
{
    createButtonClickedSlot(true);
}

// Runs through the refusals in order: empty category, empty name, declined overwrite, failed save.
// Each leaves the dialog open for another try.
void VeskUserPresetDialog::createButtonClickedSlot(bool)
{
    const QString author = mForm->mAuthor->displayText();
    // Stored before the checks, so presetName() and categoryName() give the last attempt even when
    // it was refused.
    mPresetName = mForm->mPresetName->displayText();
    const QString description = mForm->mDescription->toPlainText();
    mCategoryName = mForm->mCategory->currentText();

    if (mCategoryName.isEmpty()) {
        VeskMessageBox::critical(this, tr("Save Preset"), tr("Failed to save preset. No category selected."),
                                 QMessageBox::Ok);
        return;
    }
    // The validator's pattern also matches an empty text, so that case is caught here.
    if (mPresetName.isEmpty()) {
        VeskMessageBox::critical(this, tr("Save Preset"), tr("Failed to save preset. Invalid preset name."),
                                 QMessageBox::Ok);
        return;
    }
    const VXString category(mCategoryName);
    const VXString name(mPresetName);
    // An edit saved under its unchanged name and category can find itself and ask as well.
    if (mPresetManager && mPresetManager->presetExists(category, name)
        && VeskMessageBox::question(this, tr("Save Preset"), tr("The preset already exists. Overwrite it?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::No)
        return;

    // The caller's preset changes only with the file, so a refusal or a failure leaves it as it came.
    VXPreset saved = mPreset ? *mPreset : VXPreset();
    saved.setName(name);
    saved.setAuthor(VXString(author));
    saved.setDescription(VXString(description));
    // Without a preset or a manager savePreset() is not reached, and the user gets the same
    // message as for a failed write.
    if (!mPreset || !mPresetManager || mPresetManager->savePreset(category, saved) != kVXSuccess) {
        VeskMessageBox::critical(this, tr("Save Preset"), tr("Failed to save preset. The preset could not be written."),
                                 QMessageBox::Ok);
        return;
    }
    *mPreset = saved;
    done(0);
}

void VeskUserPresetDialog::openPresetFolderButtonClickedSlot(bool)
{
    if (mPresetManager)
        mPresetManager->launchFileBrowser();
}

void VeskUserPresetDialog::cancelButtonClickedSlot(bool)
{
    done(1);
}

// Tells a real choice from the command row: another index is remembered, the command opens the
// category dialog. With row 4 current, choosing row 0 and cancelling sets 4 again, and the nested
// call for 4 just stores it.
void VeskUserPresetDialog::categoryChangedSlot(int inCategoryIndex)
{
    if (inCategoryIndex != mAddNewCategoryIndex) {
        mCategoryIndex = inCategoryIndex;
        return;
    }
    VeskCategoryCreateDialog create(this);
    const bool accepted = create.exec() == QDialog::Accepted;
    const QString name = create.newCategory();
    if (!accepted || name.isEmpty()) {
        // The index is -1 if there was no category, which leaves the box without a choice.
        mForm->mCategory->setCurrentIndex(mCategoryIndex);
        return;
    }
    createCategory(name);
    // Rebuilds the list with signals blocked, so the new name has to be looked up afterwards;
    // sorting may put it anywhere. If it is not found, the choice made by fillCategories() stays.
    fillCategories();
    const int found = mForm->mCategory->findText(name, Qt::MatchExactly);
    if (found >= 0) {
        mForm->mCategory->setCurrentIndex(found);
        mCategoryIndex = found;
    }
}

void VeskUserPresetDialog::keyPressEvent(QKeyEvent* inEvent)
{
    if (inEvent->key() == Qt::Key_Escape) {
        done(1);
        return;
    }
    QDialog::keyPressEvent(inEvent);
}

// done() hides the dialog, so this runs after a save and after a cancel alike and hands the focus
// back to the parent's window.
void VeskUserPresetDialog::hideEvent(QHideEvent* inEvent)
{
    if (QWidget* parent = parentWidget())
        parent->window()->activateWindow();
    QWidget::hideEvent(inEvent);
}

void VeskUserPresetDialog::fillCategories()
{
    VeskPresetComboBox* combo = mForm->mCategory;
    // Inserting into an empty combo box changes its current index, and index 0 would make
    // categoryChangedSlot() open the category dialog.
    const VXQtSignalBlocker blocker(combo);
    QStringList names;
    if (mPresetManager) {
        for (const VXString& category : mPresetManager->getCategories())
            names << text(category);
    }
    NaturalStringSort(names, Qt::CaseInsensitive);
    // Favorites remains in the list only while editing a preset that came from there.
    if (!(mEdit && mInitialCategory == kFavorites))
        names.removeAll(kFavorites);
    names.removeOne(tr("Recently Used"));

    combo->clear();
    mAddNewCategoryIndex = 0;
    combo->insertItem(mAddNewCategoryIndex, tr("Add New Category..."));
    combo->insertSeparator(1);
    // Taken before the names go in, the count is 2, the row of the first name. With no names the
    // old value stays, which is -1 on the first fill and means no choice.
    if (!names.isEmpty())
        mCategoryIndex = combo->count();
    combo->insertItems(2, names);
    combo->setCurrentIndex(mCategoryIndex);
}

// Takes the last row whose text equals the name. Without a match it falls on row 1, the separator,
// whose empty text makes a later save refuse for want of a category.
void VeskUserPresetDialog::selectCategory(QString inName)
{
    VeskPresetComboBox* combo = mForm->mCategory;
    int index = 1;
    if (combo->count() > 0) {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i) == inName)
                index = i;
        }
    }
    combo->setCurrentIndex(index);
}

// Answering No skips only addCategory(): categoryChangedSlot() goes on either way and selects the
// name if the list has it.
void VeskUserPresetDialog::createCategory(const QString& inName)
{
    if (!mPresetManager)
        return;
    const VXString category(inName);
    if (mPresetManager->categoryExists(category)
        && VeskMessageBox::question(this, tr("Create Category"), tr("The category already exists. Overwrite it?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::No)
        return;
    mPresetManager->addCategory(category);
}
