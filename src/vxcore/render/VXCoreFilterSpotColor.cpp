/*
 * Fills the whole output with one colour, through a clamping conversion that other filters can use
 * too.
 */
#include <vxcore/render/VXCoreFilterSpotColor.h>

#include <QColor>

#include <algorithm>

QColor VXVec4FToQColor(const _VXVec4F& inColor)
{
    // 1.2 becomes 1 and -0.1 becomes 0, since fromRgbF expects channels within range.
    const auto unit = [](float inValue) { return std::clamp(inValue, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(inColor.x), unit(inColor.y), unit(inColor.z), unit(inColor.w));
}

QImage VXCoreFilterSpotColor::producePixels(VXCoreContext*, VXGPUDeviceType) const
{
    QImage pixels = makeOutputPixels();
    pixels.fill(VXVec4FToQColor(mColor));
    return pixels;
}
