/*
 * Provides the process's one default device, of the raster type, and the object it shares, which
 * converts images to the screen's format.
 */
#include <vxcore/render/VXGPUDeviceMgr.h>

QImage VXGPUObject::upload(const QImage& inImage) const
{
    return inImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

VXGPUDevice::VXGPUDevice(VXGPUDeviceType inType)
    : mType(inType)
{
}

VXErrorStatus VXGPUDevice::sharedGPUObject(std::shared_ptr<VXGPUObject>& outObject)
{
    const std::scoped_lock lock(mMutex);
    // Made on first use; the lock keeps two simultaneous first callers from getting different
    // objects.
    if (!mObject)
        mObject = std::make_shared<VXGPUObject>();
    outObject = mObject;
    return kVXSuccess;
}

VXGPUDevice* VXGPUDeviceMgr::defaultDevice()
{
    static VXGPUDevice sDevice(kVXGPUDeviceTypeRaster);
    return &sDevice;
}

VXGPUDeviceType VXGPUDeviceMgr::graphicsEngine()
{
    return defaultDevice()->type();
}
