/*
 * Puts a settings pane above a footer with an Apply button and hands both to the shared settings
 * dialog base. The constructor builds the form first, since the footer's connections and
 * setSettingsPane() need the finished pane. isValidResult() then refuses a result in which no
 * setting is checked.
 */
#include <vxwidgets/presets/dialogs/VeskNDPasteSettingsDialog.h>

#include <vxwidgets/presets/dialogs/VeskNDSettingsFooter_p.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectPane_p.h>

#include <QFrame>

struct VeskNDPasteSettingsDialog::Form
{
    QVBoxLayout* verticalLayout_2 = nullptr;
    VeskNDSettingsSelectPane* mSettingsPane = nullptr;
    QFrame* line1 = nullptr;
    // Held by value, so it lives as long as the form; build() has to run before connectTo().
    VeskNDSettingsFooter footer;

    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskNDPasteSettingsDialog");
        ioDialog->resize(496, 222);
        ioDialog->setSizeGripEnabled(false);
        // clang-format off
        Column{name("verticalLayout_2"), store(verticalLayout_2), spacing(2), margins(10),
            make(mSettingsPane, "mSettingsPane"),
            settingsLine(line1, "line1"),
            footer.build({"VeskNDPasteSettingsDialog", QT_TRANSLATE_NOOP("VeskNDPasteSettingsDialog", "Apply"), -1,
                          {10, 10}, 0}),
        }.attachTo(ioDialog);
        // clang-format on
        verticalLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
        ioDialog->setWindowTitle(tr("Apply Settings"));
        // A width of 0 sets no bound of its own; the height of 150 counts towards the layout's
        // minimum.
        mSettingsPane->setMinimumSize(0, 150);
    }
};

VeskNDPasteSettingsDialog::VeskNDPasteSettingsDialog(QWidget* inParent)
    : VeskNDSettingsDialog(inParent)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);
    mForm->footer.connectTo(this, mForm->mSettingsPane);
    setSettingsPane(mForm->mSettingsPane);
}

VeskNDPasteSettingsDialog::~VeskNDPasteSettingsDialog() = default;

QTreeWidget* VeskNDPasteSettingsDialog::treeWidget() const
{
    return mForm->mSettingsPane->treeWidget();
}

bool VeskNDPasteSettingsDialog::isValidResult()
{
    // The first text is the message's title, the second tells the user what is missing.
    return requireCheckedSetting(tr("Apply Settings"),
                                 tr("Failed to apply settings.  At least one setting must be selected."));
}
