#pragma once

#include <vxcore/progress/VXProgress.h>
#include <vxwidgets/controls/base/VeskWidget.h>

#include <memory>

class QProgressBar;
class VeskComboBox;
class VeskProgressStack;
class VeskToolButton;

/// A strip for a status area that shows jobs running in the background: a bar, a cancel button, and a combo box that
/// chooses among several jobs. It is hidden while there are none.
class VXWIDGETS_EXPORT VeskBackgroundProgressWidget : public VeskWidget
{
    Q_OBJECT

public:
    explicit VeskBackgroundProgressWidget(QWidget* inParent = nullptr);
    ~VeskBackgroundProgressWidget() override;

    /// Watches the job until it is popped, even after it has been cancelled. Pushing it again moves it to the top.
    void pushProgress(VXSharedPtrC<__VXProgress*> inProgress, bool inCanCancel);
    void popProgress(VXSharedPtrC<__VXProgress*> inProgress);

public Q_SLOTS:
    void onCancelCurrentProgress();
    void onProgressSourceChanged(QString inSource);

Q_SIGNALS:
    void progressCanceled();
    void noProgressRunning();

private:
    void buildForm();
    void syncProgressSourceCombo();
    void refreshFromProgress();
    /// -1 when there are no jobs.
    qsizetype activeIndex() const;

    VeskComboBox* mSourceComboBox = nullptr;
    QProgressBar* mProgressBar = nullptr;
    VeskToolButton* mCancelButton = nullptr;
    std::unique_ptr<VeskProgressStack> mStack;
};
