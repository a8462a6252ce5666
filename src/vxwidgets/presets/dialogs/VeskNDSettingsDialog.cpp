/*
 * Supplies the shared run and close logic of the settings dialogs. A derived constructor registers
 * its pane through setSettingsPane(), run() puts the model into that pane and enters the modal
 * loop, and accept() ends the loop only when the derived isValidResult() agrees.
 */
#include <vxwidgets/presets/dialogs/VeskNDSettingsDialog.h>

#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectPane_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

VeskNDSettingsDialog::VeskNDSettingsDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
}

VeskNDSettingsDialog::~VeskNDSettingsDialog() = default;

void VeskNDSettingsDialog::setPresetSettingModel(VXCoreStackPresetSettingModel* inModel)
{
    mSettingsPane->setPresetSettingModel(inModel);
}

bool VeskNDSettingsDialog::run(VXCoreStackPresetSettingModel* inModel)
{
    setPresetSettingModel(inModel);
    if (!mShownWithModel.isEmpty()) {
        for (QWidget* widget : std::as_const(mShownWithModel))
            widget->setVisible(inModel != nullptr);
        // Follows the visibility changes, since hidden widgets no longer take up room in the
        // layout.
        adjustSize();
    }
    return run();
}

bool VeskNDSettingsDialog::run()
{
    return exec() == QDialog::Accepted;
}

void VeskNDSettingsDialog::accept()
{
    // A refusal simply returns, so the modal loop goes on and the user can correct the entries.
    if (isValidResult())
        done(QDialog::Accepted);
}

void VeskNDSettingsDialog::reject()
{
    done(QDialog::Rejected);
}

bool VeskNDSettingsDialog::requireCheckedSetting(const QString& inTitle, const QString& inText)
{
    // The pane also answers true when it has no model, so the box never appears for a dialog run
    // without settings.
    if (mSettingsPane->hasCheckedSetting())
        return true;
    VeskMessageBox::critical(this, inTitle, inText, QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

void VeskNDSettingsDialog::setSettingsPane(VeskNDSettingsSelectPane* inPane, const QList<QWidget*>& inShownWithModel)
{
    mSettingsPane = inPane;
    mShownWithModel = inShownWithModel;
}

void VeskNDSettingsDialog::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    // A dialog shown inside another widget keeps the place its layout gives it.
    if (mCentredOnParent && isWindow())
        VXWidgetsCenterOnParent(this, parentWidget());
}
