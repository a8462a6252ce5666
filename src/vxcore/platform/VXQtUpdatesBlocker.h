#pragma once

#include <QPointer>
#include <QWidget>

/// Holds back a widget's repaints for a scope, then restores the earlier state. The widget may be null or die
/// meanwhile.
class VXQtUpdatesBlocker
{
public:
    // updatesEnabled() is also false under a blocked ancestor; only the attribute tells the widget's own state.
    [[nodiscard]] explicit VXQtUpdatesBlocker(QWidget* inWidget)
        : mWidget(inWidget)
        , mWasBlocked(inWidget && inWidget->testAttribute(Qt::WA_ForceUpdatesDisabled))
    {
        if (mWidget)
            mWidget->setUpdatesEnabled(false);
    }

    ~VXQtUpdatesBlocker()
    {
        if (mWidget && !mWasBlocked)
            mWidget->setUpdatesEnabled(true);
    }

private:
    Q_DISABLE_COPY_MOVE(VXQtUpdatesBlocker)

    QPointer<QWidget> mWidget;
    bool mWasBlocked;
};
