#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QTimer>

/// Tells a long press from a click: start it when the button goes down and stop it when the button comes up.
class VXWIDGETS_EXPORT VxMouseHoldInfo : public QObject, public CBaseCore
{
    Q_OBJECT

public:
    VxMouseHoldInfo();

    void start() { mTimer.start(); }
    void stop() { mTimer.stop(); }

Q_SIGNALS:
    /// Half a second has passed since start() without a stop().
    void held();

private:
    QTimer mTimer;
};
