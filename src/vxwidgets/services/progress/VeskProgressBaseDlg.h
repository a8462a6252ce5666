#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

/// The interface of a window that shows a running progress. Cancelling only raises a flag: the window stays until the
/// work has noticed and its owner closes it.
class VXWIDGETS_EXPORT VeskProgressBaseDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr Qt::WindowFlags NO_TITLE_BAR_BUTTONS_WINDOW_FLAGS =
        Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    static constexpr Qt::WindowFlags DEFAULT_WINDOW_FLAGS =
        NO_TITLE_BAR_BUTTONS_WINDOW_FLAGS | Qt::WindowCloseButtonHint;

    explicit VeskProgressBaseDlg(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = DEFAULT_WINDOW_FLAGS);

    bool canceled() const { return mCanceled; }
    void setCanceled(bool inCanceled);
    /// The Qt key code, or 0 if no key has cancelled.
    int keyUsedToCancel() const { return mKeyUsedToCancel; }

    virtual void startProgress() = 0;
    virtual void endProgress() = 0;
    virtual void setOperationText(const QString& inText) = 0;
    virtual void setStageText(const QString& inText) = 0;
    /// An empty range shows that the work is busy, but not how far it has come.
    virtual void setRange(int inMinimum, int inMaximum) = 0;
    virtual void setValue(int inValue) = 0;
    virtual void setCancelEnabled(bool inEnabled) = 0;

Q_SIGNALS:
    void progressCanceled();

protected:
    void cancelWithKey(int inKey);

private:
    bool mCanceled = false;
    int mKeyUsedToCancel = 0;
};
