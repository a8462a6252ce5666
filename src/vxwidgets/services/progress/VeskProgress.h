#pragma once

#include <vxwidgets/services/progress/VeskProgressBaseDlg.h>

class QLabel;
class QProgressBar;
class QPushButton;

/// The modal dialog of VeskProgressMgr: what is being done, a bar, the current stage and a Cancel button.
class VXWIDGETS_EXPORT VeskProgress : public VeskProgressBaseDlg
{
    Q_OBJECT

public:
    explicit VeskProgress(QWidget* inParent = nullptr);

    /// The Qt key codes that cancel, with or without the button. No other key does anything, not even Escape.
    void setCancelKeys(const QList<int>& inKeys) { mCancelKeys = inKeys; }

    void startProgress() override {}
    void endProgress() override {}
    void setOperationText(const QString& inText) override;
    void setStageText(const QString& inText) override;
    void setRange(int inMinimum, int inMaximum) override;
    void setValue(int inValue) override;
    void setCancelEnabled(bool inEnabled) override;
    /// The title bar's close button comes and goes with the Cancel button.
    virtual void setCancelVisible(bool inVisible);

public Q_SLOTS:
    /// Cancels, if the Cancel button could be clicked. The dialog stays open.
    void reject() override;

protected:
    bool event(QEvent* inEvent) override;
    void keyPressEvent(QKeyEvent* inEvent) override;

private:
    void buildForm();

    QLabel* mOperationLabel = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QLabel* mStageLabel = nullptr;
    QPushButton* mCancelButton = nullptr;
    QList<int> mCancelKeys;
};
