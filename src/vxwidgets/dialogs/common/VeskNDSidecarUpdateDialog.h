#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

class QLabel;
class QPushButton;
class VeskCheckBox;

/// Asks which side wins when a photo's sidecar file has changed outside the application: the settings in the sidecar,
/// or those the application holds, which are then written back. The host reads the answer and the "Apply to All"
/// switch from run() and does the reading and writing itself.
class VXWIDGETS_EXPORT VeskNDSidecarUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    /// inFileName names the photo in the title line, as plain text.
    explicit VeskNDSidecarUpdateDialog(const QString& inFileName, QWidget* inParent = nullptr);
    ~VeskNDSidecarUpdateDialog() override;

    /// Runs the dialog modally. ioApplyToAll sets the switch and comes back as the user left it. Closed without a
    /// choice, both choices come back false. Always returns false: the references carry the answer.
    bool run(bool& outUseLocalSettings, bool& outUpdateFromSidecar, bool& ioApplyToAll);

protected Q_SLOTS:
    void onUseLocalSettings();
    void onUpdateFromSidecar();

private:
    void buildForm();

    bool mUseLocalSettings = false;
    bool mUpdateFromSidecar = false;
    QLabel* mLogo = nullptr;
    QLabel* mTitle = nullptr;
    QLabel* mBlurb = nullptr;
    VeskCheckBox* mApplyToAll = nullptr;
    QPushButton* mUseLocalSettingsButton = nullptr;
    QPushButton* mUpdateFromSidecarButton = nullptr;
};
