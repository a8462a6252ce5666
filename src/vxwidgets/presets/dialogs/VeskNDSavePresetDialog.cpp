/*
 * Collects what is needed to store a preset and checks it before the dialog may close. The form
 * joins a name field, a category button driven by the chooser, and the settings pane with its
 * footer; the base class runs the dialog and calls isValidResult() when the user confirms. That
 * check goes through settings, name and category, then searches the chosen category for a preset
 * of the same name. A match leaves its uuid in mPresetUuid, which stays set only if the user
 * agrees to overwrite.
 */
#include <vxwidgets/presets/dialogs/VeskNDSavePresetDialog.h>

#include <vxwidgets/controls/choices/VeskModelMenu.h>
#include <vxwidgets/controls/fields/VeskFilePathValidator.h>
#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/VeskNDCategoryChooser_p.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsFooter_p.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectPane_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/presets/VXNDService.h>

#include <QFrame>

namespace {

constexpr int kMaximumNameLength = 128;

} // namespace

struct VeskNDSavePresetDialog::Form
{
    QVBoxLayout* verticalLayout_2 = nullptr;
    VeskLineEdit* mPresetName = nullptr;
    VeskToolButton* mCategoryToolButton = nullptr;
    VeskNDSettingsSelectPane* mSettingsPane = nullptr;
    QFrame* line1 = nullptr;
    // Its button pointers are filled by build() during setupUi(), so connectTo() and
    // settingsButtons() can be called only after that.
    VeskNDSettingsFooter footer;

    // QT_TRANSLATE_NOOP merely marks "Save" for extraction. The footer translates it at run time
    // with the context string passed beside it, so the two contexts must stay the same.
    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskNDSavePresetDialog");
        ioDialog->resize(457, 281);
        ioDialog->setSizeGripEnabled(false);
        // clang-format off
        Column{name("verticalLayout_2"), store(verticalLayout_2), spacing(6), margins(20, 10, 20, 10),
            make(mPresetName, "mPresetName"),
            make(mCategoryToolButton, "mCategoryToolButton"),
            make(mSettingsPane, "mSettingsPane"),
            settingsLine(line1, "line1"),
            footer.build({"VeskNDSavePresetDialog", QT_TRANSLATE_NOOP("VeskNDSavePresetDialog", "Save"), 2, {40, 20},
                          100}),
        }.attachTo(ioDialog);
        // clang-format on
        verticalLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
        // Form has no tr() of its own; the name is found in the enclosing dialog class, which
        // gives these texts their translation context.
        ioDialog->setWindowTitle(tr("Save Preset"));
        mPresetName->setMinimumSize(0, 22);
        mPresetName->setBorderStyle(VeskLineEdit::BorderHighlight);
        mPresetName->setPlaceholderText(tr("Preset Name"));
        mCategoryToolButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        mCategoryToolButton->setPopupMode(QToolButton::InstantPopup);
        mCategoryToolButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        mCategoryToolButton->setArrowType(Qt::DownArrow);
        mCategoryToolButton->setBackgroundStyle(VeskToolButton::BackgroundStyleComboBoxStandard);
        // This text doubles as the sign that nothing has been chosen: isValidResult() compares the
        // button's text with the same translated string. Change both together.
        mCategoryToolButton->setText(tr("Select Category"));
        mSettingsPane->setMinimumSize(260, 150);
    }

    // Made by the dialog's constructor after setupUi(), since it needs the finished category
    // button; null until then.
    VeskNDCategoryChooser* chooser = nullptr;
};

VeskNDSavePresetDialog::VeskNDSavePresetDialog(QWidget* inParent)
    : VeskNDSettingsDialog(inParent)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);
    mForm->mPresetName->setMaxLength(kMaximumNameLength);
    mForm->mPresetName->setValidator(new VeskFilePathValidator(this));
    // Needs the form to be attached already, because connectTo() asserts that the confirming
    // button's window is this dialog.
    mForm->footer.connectTo(this, mForm->mSettingsPane);
    // The base class uses the pane without a null check, so it is handed over here, before any
    // run(). The list names what run(nullptr) hides: the four settings buttons, the line and the
    // pane. Cancel and Save are left out of it and stay visible.
    setSettingsPane(mForm->mSettingsPane,
                    mForm->footer.settingsButtons() + QList<QWidget*>{mForm->line1, mForm->mSettingsPane});
    setCentredOnParent(true);
    mForm->chooser = new VeskNDCategoryChooser(this, mForm->mCategoryToolButton, "VeskNDSavePresetDialog");
    VXWidgetsInitStyledMenu(*mForm->chooser->menu());
}

VeskNDSavePresetDialog::~VeskNDSavePresetDialog() = default;

void VeskNDSavePresetDialog::setCategoryModel(IVXNDServiceQItemModel* inModel)
{
    mForm->chooser->setModel(inModel);
}

// An invalid key, a failing look-up or a key with no category behind it leaves the present choice
// alone; only the failure is logged. The key's value is the category's uuid, so it serves both the
// look-up and the chooser.
void VeskNDSavePresetDialog::setCategoryKey(const VXExploreKey& inKey)
{
    if (!inKey.isValid())
        return;
    const auto service = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    VXRef<VXNDPresetCategory> category;
    const VXErrorStatus status = service->getCategoryByUUIDCopy(inKey.value(), *category.out());
    if (status != kVXSuccess) {
        VXLogEvent(status, __FILE__, __LINE__);
        return;
    }
    if (category)
        mForm->chooser->setCategory(category->name(), QString::fromStdString(inKey.value()));
}

QString VeskNDSavePresetDialog::getPresetName() const
{
    // Trimmed here, so that the check for an empty name, the search for an existing preset and the
    // host all work with the same text.
    return mForm->mPresetName->text().trimmed();
}

std::string VeskNDSavePresetDialog::getCategoryUuid() const
{
    return mForm->chooser->categoryUuid();
}

// Built anew from the chooser's uuid on each call. isValidResult() uses the key's isValid() to
// notice a missing category.
VXExploreKey VeskNDSavePresetDialog::getCategoryKey() const
{
    VXExploreKey key;
    key.set(getCategoryUuid(), false, false, VXExploreKey::KeyOrigin(0));
    return key;
}

// Searches the chosen category alone and compares names exactly, so with "Warm" entered neither
// "warm" nor a "Warm" in another category counts. A match has a side effect: its uuid goes into
// mPresetUuid for getPresetUuid(), and the caller has to clear it again if the preset is not to be
// overwritten.
bool VeskNDSavePresetDialog::doesPresetExist()
{
    const auto service = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    const QString name = getPresetName();
    VXRef<VXNDPresetCategory> category;
    VXErrorStatus status = service->getCategoryByUUIDCopy(getCategoryUuid(), *category.out());
    if (status != kVXSuccess || !category) {
        VXLogEvent(status, __FILE__, __LINE__);
        return false;
    }
    VXRef<IVXNDServicePresetIterator> presets;
    status = service->presetsByCategoryCopy(category.get(), false, *presets.out());
    if (status != kVXSuccess || !presets) {
        VXLogEvent(status, __FILE__, __LINE__);
        return false;
    }
    VXNDPresetWrapper* preset = nullptr;
    while (presets->next(preset)) {
        if (preset->name() == name) {
            mPresetUuid = preset->uuid();
            return true;
        }
    }
    return false;
}

bool VeskNDSavePresetDialog::isValidPresetName() const
{
    return !getPresetName().isEmpty();
}

// The first check that fails shows its box and ends the attempt, so the user sees one message at a
// time. The search for an existing preset comes last because it needs a usable name and category.
bool VeskNDSavePresetDialog::isValidResult()
{
    const auto refuse = [this](const QString& inText) {
        VeskMessageBox::critical(this, tr("Save Preset"), inText, QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    };
    // Passes without a box when the pane has no model, which is how run(nullptr) gets by without
    // settings.
    if (!requireCheckedSetting(tr("Save Preset"), tr("Failed to save preset.  At least one setting must be selected.")))
        return false;
    if (!isValidPresetName())
        return refuse(tr("Failed to save preset.  Invalid preset name"));
    if (mForm->mCategoryToolButton->text() == tr("Select Category") || !getCategoryKey().isValid())
        return refuse(tr("Failed to save preset.  No category selected"));
    if (doesPresetExist()) {
        if (VeskMessageBox::question(this, tr("Save Preset"), tr("The preset already exists. Overwrite it?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes)
            return true;
        // The search has already stored the uuid. Left there, it would mark a later save under a
        // new name as an overwrite of this preset.
        mPresetUuid.clear();
        return false;
    }
    return true;
}
