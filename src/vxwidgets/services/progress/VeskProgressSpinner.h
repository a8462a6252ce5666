#pragma once

#include <vxwidgets/services/progress/VeskProgressBaseDlg.h>

class QMovie;

/// A small, half-transparent spinner over the middle of its parent, for a wait that has nothing to say and cannot be
/// cancelled. It ignores texts and values.
class VXWIDGETS_EXPORT VeskProgressSpinner : public VeskProgressBaseDlg
{
    Q_OBJECT

public:
    explicit VeskProgressSpinner(QWidget* inParent = nullptr);

    /// Shows the window and sets it spinning.
    void startProgress() override;
    /// Stops the spinning. The window stays until it is accepted or deleted.
    void endProgress() override;

    void setOperationText(const QString&) override {}
    void setStageText(const QString&) override {}
    void setRange(int, int) override {}
    void setValue(int) override {}
    void setCancelEnabled(bool) override {}

public Q_SLOTS:
    void reject() override {}
    /// Follows the parent, which may have moved since the last frame.
    void movieFrameChanged(int inFrame);

private:
    void buildForm();

    QMovie* mMovie;
};
