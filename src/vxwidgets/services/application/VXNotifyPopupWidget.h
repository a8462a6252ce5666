#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

#include <QPointer>
#include <QTimer>

class VeskLabel;

/// A few words near the bottom of its parent that confirm a command, such as "3 Stars", and are gone after a second and
/// a half. It deletes itself, so create it with new.
class VXWIDGETS_EXPORT VXNotifyPopupWidget : public VeskFrame
{
    Q_OBJECT

public:
    explicit VXNotifyPopupWidget(QWidget* inParent = nullptr);

    /// Shows the pop-up and starts its time anew.
    void setMessage(const QString& inMessage);
    /// Whether it goes early when the input method queries the widget that had the focus, as it does when the focus
    /// moves. On by default.
    void setClearOnFocusChange(bool inClear) { mClearOnFocusChange = inClear; }

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    void buildForm();
    void done();
    void updatePosition();

    VeskLabel* mMessageLabel = nullptr;
    QTimer mTimer{this};
    QPointer<QWidget> mFocusWidget;
    bool mClearOnFocusChange = true;
};
