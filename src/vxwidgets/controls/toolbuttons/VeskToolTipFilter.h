#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QTimer;
class VeskToolButton;
class VeskToolTip;

/// Shows a tool button's large tool tip in place of the plain one, and takes it away once the pointer has left both
/// button and tip. Every VeskToolButton installs the shared filter itself; a host only has to state its preference.
class VXWIDGETS_EXPORT VeskToolTipFilter : public QObject
{
    Q_OBJECT

public:
    static VeskToolTipFilter* sharedInstance();

    /// The preference is asked each time that a tip is due.
    void setToolTipPrefs(std::function<bool()> inPreference);
    bool showLargeToolTips() const;

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    VeskToolTipFilter();

    void showToolTip(VeskToolButton* inButton, QPoint inCursorPos);
    void dismissToolTip();
    void onToolTipTimeout();

    std::function<bool()> mPreference;
    QTimer* mHideTimer;
    QPointer<VeskToolTip> mToolTip;
    QPointer<QObject> mButton; ///< Still set while its destroyed() is emitted, when it is no button any more.
    QRect mButtonRect;
};
