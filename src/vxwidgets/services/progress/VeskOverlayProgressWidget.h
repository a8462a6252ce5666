#pragma once

#include <vxcore/progress/VXProgress.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

#include <memory>

class QProgressBar;
class QPushButton;
class VeskFrame;
class VeskLabel;
class VeskProgressStack;

/// A card that floats over its parent and shows the latest background job, for work on the very photo in view. Around
/// the card the parent still gets the mouse. It is hidden while there are no jobs.
class VXWIDGETS_EXPORT VeskOverlayProgressWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskOverlayProgressWidget(QWidget* inParent = nullptr);
    ~VeskOverlayProgressWidget() override;

    /// Watches the job until it is popped, even after it has been cancelled. Pushing it again moves it to the top.
    void pushProgress(VXSharedPtrC<__VXProgress*> inProgress, bool inCanCancel);
    void popProgress(VXSharedPtrC<__VXProgress*> inProgress);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void buildForm();
    void refreshFromProgress();
    void onCancelClicked();
    void setParentOverlayGeometry();

    VeskFrame* mFrame = nullptr;
    VeskLabel* mTitleLabel = nullptr;
    QProgressBar* mProgressBar = nullptr;
    VeskLabel* mStageLabel = nullptr;
    QPushButton* mCancelButton = nullptr;
    std::unique_ptr<VeskProgressStack> mStack;
};
