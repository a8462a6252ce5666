/*
 * One mutex guards each operation, so makeSerial returns exactly the value it stored; a missing
 * name starts from the map's zero.
 */
#include <vxwidgets/browser/model/VeskBrowserSerialModel.h>

int VeskBrowserSerialModel::makeSerial(const QString& inName)
{
    const QMutexLocker lock(&mMutex);
    return ++mSerials[inName];
}

int VeskBrowserSerialModel::serial(const QString& inName) const
{
    const QMutexLocker lock(&mMutex);
    return mSerials.value(inName);
}

void VeskBrowserSerialModel::incrementSerials()
{
    const QMutexLocker lock(&mMutex);
    for (int& serial : mSerials)
        ++serial;
}
