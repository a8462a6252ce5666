#pragma once

#include <vxwidgets/dialogs/requirements/VeskSystemRequirements.h>

#include <QDialog>

class QPixmap;
class QVBoxLayout;
class VeskButton;
class VeskCheckBox;
class VeskLabel;

/// Shows how a machine falls short of an application's requirements: a row for each of the operating system, the
/// graphics interface, the video memory and the installed memory, with the level that was missed and what the machine
/// has, and Continue and Quit. Below the minimum, Continue is disabled. VeskShowSystemRequirementsDialogIfNeeded()
/// runs it; a host that builds one itself passes it a result of evaluate().
class VXWIDGETS_EXPORT VeskSystemRequirementsDialog : public QDialog
{
    Q_OBJECT

public:
    VeskSystemRequirementsDialog(QWidget* inParent, const VeskSystemRequirementsDialogResult& inResult);
    ~VeskSystemRequirementsDialog() override;

    /// The comparison alone, on the values as given; nothing is snapped and nothing shown.
    static VeskSystemRequirementsDialogResult evaluate(const VeskSystemRequirementsSpec& inSpec,
                                                       const VeskSystemRequirementsSystemInfo& inSystemInfo);

    /// Quit until the user chooses to go on.
    VeskSystemRequirementsAction action() const { return mAction; }
    bool dontShowAgainChecked() const;

protected:
    /// Return goes on, unless the machine is below the minimum.
    void accept() override;
    /// Escape and the title bar's close button quit.
    void reject() override;

private:
    struct Row
    {
        QString title;
        QString detail;
        VeskSystemRequirementCheckStatus status;
    };

    static VeskSystemRequirementCheckStatus osStatus(const VeskSystemRequirementsSpec& inSpec,
                                                     const VeskSystemRequirementsSystemInfo& inSystemInfo);
    static VeskSystemRequirementCheckStatus
    graphicsHardwareStatus(const VeskSystemRequirementsSpec& inSpec,
                           const VeskSystemRequirementsSystemInfo& inSystemInfo);
    static VeskSystemRequirementCheckStatus memoryStatus(quint64 inMeasured, quint64 inMinimum, quint64 inRecommended);
    static int compareVersions(const VeskSystemRequirementsOSVersion& inLeft,
                               const VeskSystemRequirementsOSVersion& inRight);
    static int compareGraphicsHardwareVersions(const VXGPUDeviceGraphicsHardwareVersion& inLeft,
                                               const VXGPUDeviceGraphicsHardwareVersion& inRight);
    static bool shouldShowMinimumRequirements(const VeskSystemRequirementsDialogResult& inResult);
    static bool statusMatches(VeskSystemRequirementCheckStatus inLeft, VeskSystemRequirementCheckStatus inRight);
    static QPixmap statusPixmap(VeskSystemRequirementCheckStatus inStatus);
    static QString formatWindowsVersion(const VeskSystemRequirementsOSVersion& inVersion);
    static QString formatMacOSVersion(const VeskSystemRequirementsOSVersion& inVersion);
    static QString formatGraphicsHardwareVersion(const VXGPUDeviceGraphicsHardwareVersion& inVersion);

    QString formatWindowsDisplayVersion(const VeskSystemRequirementsOSVersion& inVersion) const;
    QString formatMemorySize(quint64 inBytes) const;
    QList<Row> makeRows(const VeskSystemRequirementsDialogResult& inResult) const;
    Row makeOSRow(const VeskSystemRequirementsDialogResult& inResult) const;
    Row makeGraphicsRow(const VeskSystemRequirementsDialogResult& inResult) const;
    Row makeVRAMRow(const VeskSystemRequirementsDialogResult& inResult) const;
    Row makeRAMRow(const VeskSystemRequirementsDialogResult& inResult) const;
    void addRow(const Row& inRow);

    void buildForm();
    void showStatus();

    QString mApplicationName;
    QString mLearnMoreUrl;
    VeskSystemRequirementCheckStatus mOverallStatus;
    VeskSystemRequirementsAction mAction = Quit;

    VeskLabel* mAppIconLabel = nullptr;
    VeskLabel* mTitleLabel = nullptr;
    VeskLabel* mMessageLabel = nullptr;
    QVBoxLayout* mRequirementsLayout = nullptr;
    VeskButton* mLearnMoreButton = nullptr;
    VeskCheckBox* mDontShowAgainCheckBox = nullptr;
    VeskButton* mContinueButton = nullptr;
    VeskButton* mQuitButton = nullptr;
};
