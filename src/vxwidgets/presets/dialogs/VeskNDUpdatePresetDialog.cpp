/*
 * Asks whether a preset takes over the current settings, with a pane of check boxes between a
 * question and a row of buttons. The nested Form builds the widgets, and the constructor then sets
 * the fonts, ties the footer to the pane and hands the pane to VeskNDSettingsDialog. When the user
 * confirms, isValidResult() refuses a choice without settings.
 */
#include <vxwidgets/presets/dialogs/VeskNDUpdatePresetDialog.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsFooter_p.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectPane_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QFrame>

struct VeskNDUpdatePresetDialog::Form
{
    QVBoxLayout* mUpdatePresetDialogLayout = nullptr;
    VeskLabel* mHeader = nullptr;
    VeskLabel* mDescription = nullptr;
    QFrame* line1 = nullptr;
    VeskNDSettingsSelectPane* mSettingsPane = nullptr;
    QFrame* line2 = nullptr;
    VeskNDSettingsFooter footer;

    /// The question before it names the preset.
    static QString question() { return tr("Would you like to update the preset \"%1\" with the current settings?"); }

    // tr() is the enclosing dialog's here, so the texts share its translation context. The footer
    // gets that context along with its button text, since QT_TRANSLATE_NOOP only marks the text
    // and translates nothing.
    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskNDUpdatePresetDialog");
        ioDialog->resize(300, 292);
        ioDialog->setSizeGripEnabled(false);
        // clang-format off
        Column{name("mUpdatePresetDialogLayout"), store(mUpdatePresetDialogLayout), margins(20, 10, 20, 10),
            make(mHeader, "mHeader", tr("Update Preset")),
            make(mDescription, "mDescription", question()),
            settingsLine(line1, "line1"),
            make(mSettingsPane, "mSettingsPane"),
            settingsLine(line2, "line2"),
            footer.build({"VeskNDUpdatePresetDialog", QT_TRANSLATE_NOOP("VeskNDUpdatePresetDialog", "Update"), 2,
                          {10, 20}, 100}),
        }.attachTo(ioDialog);
        // clang-format on
        ioDialog->setWindowTitle(tr("Update Preset"));
        mHeader->setMinimumSize(0, 22);
        mDescription->setMinimumSize(0, 22);
        mDescription->setWordWrap(true);
        // The question holds the preset's name, which comes from outside.
        mDescription->setTextFormat(Qt::PlainText);
        mSettingsPane->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // 260 is the dialog's starting width of 300 less the margins of 20 on both sides.
        mSettingsPane->setMinimumSize(260, 150);
    }
};

VeskNDUpdatePresetDialog::VeskNDUpdatePresetDialog(QWidget* inParent)
    : VeskNDSettingsDialog(inParent)
    , mForm(std::make_unique<Form>())
{
    // The form comes first, for everything below uses its widgets.
    mForm->setupUi(this);
    mForm->mHeader->setFont(VeskFont::extraLargeFont());
    mForm->mDescription->setFont(VeskFont::largeFont());
    mForm->footer.connectTo(this, mForm->mSettingsPane);
    // The lines go along with the pane and its buttons, so that they do not stay behind when there
    // is no model.
    setSettingsPane(mForm->mSettingsPane, mForm->footer.settingsButtons()
                                              + QList<QWidget*>{mForm->line1, mForm->line2, mForm->mSettingsPane});
    setCentredOnParent(true);
}

// Form is complete only here, which unique_ptr needs to delete it.
VeskNDUpdatePresetDialog::~VeskNDUpdatePresetDialog() = default;

void VeskNDUpdatePresetDialog::setPresetName(const QString& inName)
{
    if (!inName.isEmpty())
        // From the question as the form has it, so that a second name takes the place of the first.
        mForm->mDescription->setText(Form::question().arg(inName));
}

bool VeskNDUpdatePresetDialog::isValidResult()
{
    return requireCheckedSetting(tr("Save Preset"),
                                 tr("Failed to save preset.  At least one setting must be selected."));
}
