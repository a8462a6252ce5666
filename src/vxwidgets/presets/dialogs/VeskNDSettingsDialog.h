#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QList>

class VeskNDSettingsSelectPane;
class VXCoreStackPresetSettingModel;

/// What the preset dialogs in which the user chooses settings of an edit stack share: they show the caller's settings
/// model in their settings pane, run modally, and close with Accepted only once their own check passes. It is no
/// dialog of its own; choose VeskNDSavePresetDialog, VeskNDUpdatePresetDialog or VeskNDPasteSettingsDialog.
class VXWIDGETS_EXPORT VeskNDSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ~VeskNDSettingsDialog() override;

    void setPresetSettingModel(VXCoreStackPresetSettingModel* inModel);
    /// Shows the model's settings and runs the dialog. True when the user confirmed.
    bool run(VXCoreStackPresetSettingModel* inModel);
    bool run();

public Q_SLOTS:
    /// Closes only once the choice passes isValidResult().
    void accept() override;
    void reject() override;

protected:
    explicit VeskNDSettingsDialog(QWidget* inParent);

    /// The dialog's own check before it closes with Accepted; it tells the user what is missing.
    virtual bool isValidResult() = 0;
    /// Refuses with a critical box of that title and text while no setting is chosen.
    bool requireCheckedSetting(const QString& inTitle, const QString& inText);

    /// The pane that the form made. The widgets that belong to the settings are shown by run() only for a model, and
    /// the dialog then fits what it shows; without them run() leaves the form as it stands.
    void setSettingsPane(VeskNDSettingsSelectPane* inPane, const QList<QWidget*>& inShownWithModel = {});
    /// Whether the dialog, opened as a window of its own, comes up centred on its parent widget.
    void setCentredOnParent(bool inCentred) { mCentredOnParent = inCentred; }

    void showEvent(QShowEvent* inEvent) override;

private:
    VeskNDSettingsSelectPane* mSettingsPane = nullptr;
    QList<QWidget*> mShownWithModel;
    bool mCentredOnParent = false;
};
