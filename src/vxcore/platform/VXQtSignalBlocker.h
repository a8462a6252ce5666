#pragma once

#include <QObject>
#include <QPointer>

/// Blocks an object's signals for a scope, then restores the earlier state. The object may be null or die meanwhile.
class VXQtSignalBlocker
{
public:
    [[nodiscard]] explicit VXQtSignalBlocker(QObject* inObject)
        : mObject(inObject)
        , mWasBlocked(inObject && inObject->blockSignals(true))
    {
    }

    ~VXQtSignalBlocker()
    {
        if (mObject)
            mObject->blockSignals(mWasBlocked);
    }

private:
    Q_DISABLE_COPY_MOVE(VXQtSignalBlocker)

    QPointer<QObject> mObject;
    bool mWasBlocked;
};
