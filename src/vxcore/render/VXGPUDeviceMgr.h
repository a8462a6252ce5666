#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/VXErrorStatus.h>

#include <QImage>

#include <memory>
#include <mutex>

/// The engines that render pixel jobs. Both run on the processor: the reference engine on one thread, the raster
/// engine on every core. Hosts with an engine of their own report other numbers, for which jobs bring their own setup.
enum VXGPUDeviceType : int {
    kVXGPUDeviceTypeReference = 0,
    kVXGPUDeviceTypeRaster = 1,
};

/// What a device shares with everyone who draws its textures on screen.
class VXCORE_EXPORT VXGPUObject
{
public:
    /// The pixels in the one format that the screen blends without converting them again: premultiplied, eight bits
    /// a channel. Pixels that have it already are shared, not copied.
    QImage upload(const QImage& inImage) const;
};

class VXCORE_EXPORT VXGPUDevice
{
public:
    explicit VXGPUDevice(VXGPUDeviceType inType);

    VXGPUDeviceType type() const { return mType; }
    /// The device keeps the object for as long as it lives, so a raw pointer to it stays good.
    VXErrorStatus sharedGPUObject(std::shared_ptr<VXGPUObject>& outObject);

private:
    const VXGPUDeviceType mType;
    std::mutex mMutex;
    std::shared_ptr<VXGPUObject> mObject;
};

/// The devices of this process.
namespace VXGPUDeviceMgr {

/// Lives until the process ends.
VXCORE_EXPORT VXGPUDevice* defaultDevice();
/// The engine of the default device.
VXCORE_EXPORT VXGPUDeviceType graphicsEngine();

} // namespace VXGPUDeviceMgr
